#pragma once

#include <initializer_list>
#include <string>

#include "frame/present/Util.h"
#include "platform/scene/Animator.h"
#include "platform/tween/TweenHandle.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/DelayedCall.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/UiEffects.h"

// The short message tip: its text stays 1.5 s after it opened, then its closing animation
// plays for 0.5 s and it closes. A tip shown while one is up only changes the text.
template <typename T>
class MsgTipWindowBase : public BaseWindowWrapper<T> {
public:
    static constexpr float closeTime = 1.5f;
    static constexpr float closeAnimTime = 0.5f;

    void InitCtrl() override {
        txtTitle = Util::GetChildControl<engine::Text>(this->gameObject(), "Root/imgBG/txtTitle");
        m_anim = this->gameObject()->Find("Root/imgBG");
        btnClose = Util::GetChildControl<engine::Button>(this->gameObject(), "Root/btnClose");
    }
    void ShowTip(const std::string& titleStr, std::initializer_list<FormatArg> objs = {}) {
        Util::SetTextFormat(txtTitle, titleStr, objs);
        lastTip = txtTitle ? txtTitle->text : titleStr;
        ++shownCount;
        WindowMgr::Instance().OpenWindow(this->WindowName());
    }
    void OnPreOpen() override { curTime = 0; }
    void OnOpen() override {
        if (auto* anim = m_anim ? m_anim->template GetComponent<engine::Animator>() : nullptr) anim->Rebind();
        coDelay.Kill();
        closing_ = false;
    }
    void InitMsg() override {
        ticker_.Start([this](float dt) { Step(dt); });
    }
    void ClearMsg() override {
        ticker_.Stop();
        coDelay.Kill();
        closing_ = false;
    }
    void OnDestroy() override { ticker_.Stop(); }

    engine::Text* txtTitle = nullptr;
    engine::GameObject* m_anim = nullptr;
    engine::Button* btnClose = nullptr;
    float curTime = 0;
    engine::TweenHandle coDelay;
    // Every tip shown and the last text, for the console's answer to a tap.
    int shownCount = 0;
    std::string lastTip;

private:
    void Step(float deltaTime) {
        if (closing_) return;
        curTime += deltaTime;
        if (curTime < closeTime) return;
        curTime = 0;
        UiEffects::SetTrigger(m_anim, "Close");
        closing_ = true;
        coDelay = DelayedCall::After(closeAnimTime, [this] { this->CloseWindow(); });
    }

    FrameTicker ticker_;
    bool closing_ = false;
};
