#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/uikit/WindowInfo.h"

namespace engine {
class AlphaGroup;
class GameObject;
}  // namespace engine
class MaskItemView;

// Base of every window: the component on a window's root object. WindowMgr creates each
// window once from its template and drives it through open and close.
class BaseWindow : public engine::Component {
public:
    BaseWindow() = default;
    // Prototypes carry no state; a copy starts fresh.
    BaseWindow(const BaseWindow& other) : engine::Component(other), name_(other.name_) {}
    BaseWindow& operator=(const BaseWindow&) = delete;

    // The window's name: its class name, the key of every lookup.
    const std::string& WindowName() const { return name_; }

    virtual void InitCtrl() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    virtual void CloseWindow();

    void DoOpen();
    void DoClose(bool needPlay);
    void ResetWindow();
    void PlayOpenAnim();
    void PlayCloseAnim();
    void AddMask();
    void AddClose();

    engine::WindowInfo& windowInfo();
    void Awake() override;

    engine::Ref<engine::GameObject> emptyClose;
    MaskItemView* mask = nullptr;
    engine::WindowInfo* m_windowInfo = nullptr;
    bool hasOpen = false;
    engine::TweenHandle tweener;
    engine::AlphaGroup* canvasGroup = nullptr;

protected:
    void SetWindowName(std::string name) { name_ = std::move(name); }

private:
    void ReleaseMask();
    engine::TweenHandle PlayAnim(engine::OpenAnimType type, bool opening);
    void FinishAnim(bool opening);

    std::string name_;
    engine::WindowInfo fallbackInfo_;
};
