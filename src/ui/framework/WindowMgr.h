#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/core/IUiPort.h"
#include "frame/core/Singleton.h"
#include "frame/core/TypeName.h"
#include "platform/core/CallbackList.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
}
class BaseWindow;
class MaskItemView;

// The only way to open and close windows. Each window is created once, on first request,
// and kept for the run; openList keeps the open ones in the order they were opened.
class WindowMgr : public Singleton<WindowMgr>, public IUiPort {
public:
    WindowMgr();
    ~WindowMgr() override;

    void Init() {}
    void Clear();

    template <typename T>
    void OpenWindow() {
        OpenWindow(TypeNameOf<T>());
    }
    template <typename T>
    void CloseWindow() {
        CloseWindow(TypeNameOf<T>());
    }
    void OpenWindow(const std::string& name) override;
    void CloseWindow(const std::string& winName) override;
    void CloseGroupWindow(int group) override;
    bool HasOtherWindow() const override;

    BaseWindow* GetWindow(const std::string& name);
    BaseWindow* InstantiateWin(const std::string& winName);
    void WinSetParent(BaseWindow* window);
    MaskItemView* GetMaskView(engine::GameObject* winTR);

    const std::vector<std::string>& OpenList() const { return openList; }

    // A window opened (true) or began to close, by name; the sounds listen here.
    engine::CallbackList<const std::string&, bool> onWindowMove;

    std::map<std::string, engine::Ref<BaseWindow>> allList;
    std::vector<std::string> openList;
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;
    std::vector<std::string> baseWindowList;
};
