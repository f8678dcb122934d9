#pragma once

#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/tips/TipInfo.h"
#include "ui/framework/BaseWindowWrapper.h"

// Base of the gift, guide and news tip windows: T is the window class itself. The concrete
// window sets tipInfo before it opens; closing hands the tip back to its group.
// It takes its name, Instance() and copying from the wrapper of the ordinary windows.
template <typename T>
class TipInfoWindow : public BaseWindowWrapper<T> {
public:
    TipInfoWindow() = default;
    // Prototypes carry no state; a copy finds its own controls.
    TipInfoWindow(const TipInfoWindow& other) : BaseWindowWrapper<T>(other) {}

    void InitCtrl() override {
        btnClose = Util::GetChildControl<engine::Button>(this->gameObject(), "Root/BG/btnClose");
        btnOK = Util::GetChildControl<engine::Button>(this->gameObject(), "Root/BG/btnOK");
        txtTitle = Util::GetChildControl<engine::Text>(this->gameObject(), "Root/BG/title");
        txtBtn = Util::GetChildControl<engine::Text>(this->gameObject(), "Root/BG/btnOK/Text");
        imgIcon = Util::GetChildControl<engine::Image>(this->gameObject(), "Root/BG/icon");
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

    virtual void OnCloseClick() { this->CloseWindow(); }
    virtual void OnOKClick() { this->CloseWindow(); }
    virtual void Refresh() {}

    engine::Button* btnClose = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtBtn = nullptr;
    engine::Image* imgIcon = nullptr;
    TipInfo* tipInfo = nullptr;
};
