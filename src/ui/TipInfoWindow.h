#pragma once

#include <memory>
#include <string>

#include "frame/TypeName.h"
#include "frame/Util.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progression/TipInfo.h"
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

// Base of the gift, guide and news tip windows: T is the window class itself. The concrete
// window sets tipInfo before it opens; closing hands the tip back to its group.
template <typename T>
class TipInfoWindow : public BaseWindow {
public:
    TipInfoWindow() { SetWindowName(TypeNameOf<T>()); }
    // Prototypes carry no state; a copy finds its own controls.
    TipInfoWindow(const TipInfoWindow& other) : BaseWindow(other) {}

    // Creates the window through WindowMgr on first use (without opening it); null when its
    // creation failed.
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        instance_ = engine::Ref<T>(dynamic_cast<T*>(WindowMgr::Instance().GetWindow(TypeNameOf<T>())));
        return instance_.get();
    }

    std::string TypeName() const override { return TypeNameOf<T>(); }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

    void InitCtrl() override {
        btnClose = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnClose");
        btnOK = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnOK");
        txtTitle = Util::GetChildControl<engine::Text>(gameObject(), "Root/BG/title");
        txtBtn = Util::GetChildControl<engine::Text>(gameObject(), "Root/BG/btnOK/Text");
        imgIcon = Util::GetChildControl<engine::Image>(gameObject(), "Root/BG/icon");
    }
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override {
        if (btnClose) btnClose->AddListener([this] { OnCloseClick(); }, this);
        if (btnOK) btnOK->AddListener([this] { OnOKClick(); }, this);
    }
    void ClearMsg() override {
        if (btnClose) btnClose->RemoveListeners(this);
        if (btnOK) btnOK->RemoveListeners(this);
    }
    void OnPreClose() override {
        BaseWindow::OnPreClose();
        if (tipInfo) tipInfo->Recycle();
        tipInfo = nullptr;
    }

    virtual void OnCloseClick() { CloseWindow(); }
    virtual void OnOKClick() { CloseWindow(); }
    virtual void Refresh() {}

    engine::Button* btnClose = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtBtn = nullptr;
    engine::Image* imgIcon = nullptr;
    TipInfo* tipInfo = nullptr;

private:
    static inline engine::Ref<T> instance_;
};
