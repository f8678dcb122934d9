/*
 * Takes a window through opening and closing. DoOpen resets the transform, runs OnPreOpen and
 * InitMsg, activates the object and starts the animation; DoClose runs ClearMsg and OnPreClose,
 * then animates or calls OnClose directly. Animations of both directions share tweener and end in
 * FinishAnim, which calls OnOpen or OnClose. The base OnClose is what releases the mask and hides
 * the object, so an override has to call it or do the same.
 */
#include "ui/framework/BaseWindow.h"

#include "frame/core/LocalAssetMgr.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"
#include "platform/tween/TweenRunner.h"
#include "ui/framework/MaskItemView.h"
#include "ui/framework/WindowMgr.h"

using engine::OpenAnimType;

engine::WindowInfo& BaseWindow::windowInfo() {
    if (!m_windowInfo) m_windowInfo = gameObject()->GetComponent<engine::WindowInfo>();
    if (!m_windowInfo) {
        engine::Log::Error("window has no windowInfo: " + name_);
        // Storing the fallback gives callers a valid reference and keeps the error from being
        // logged on each call.
        m_windowInfo = &fallbackInfo_;
    }
    return *m_windowInfo;
}

void BaseWindow::Awake() {
    AddClose();
    InitCtrl();
    canvasGroup = gameObject()->GetComponent<engine::AlphaGroup>();
}

void BaseWindow::OnClose() {
    ReleaseMask();
    gameObject()->SetActive(false);
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(name_); }

void BaseWindow::DoOpen() {
    if (hasOpen) return;
    // Set before the hooks, so a DoOpen made from inside one of them returns at once.
    hasOpen = true;
    // A closing animation can leave the scale or alpha at 0; this brings both back to 1 before the
    // window shows again.
    ResetWindow();
    OnPreOpen();
    InitMsg();
    gameObject()->SetActive(true);
    // With no animation to play, OnOpen runs inside this call, before AddMask.
    PlayOpenAnim();
    AddMask();
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) return;
    hasOpen = false;
    ClearMsg();
    OnPreClose();
    if (needPlay) {
        PlayCloseAnim();
    } else {
        OnClose();
    }
}

void BaseWindow::ResetWindow() {
    engine::GameObject* go = gameObject();
    go->SetLocalPosition(windowInfo().openPos);
    go->SetLocalScale(engine::Vec3::One());
    if (canvasGroup) canvasGroup->alpha = 1;
}

void BaseWindow::PlayOpenAnim() {
    // Stops the tween still running, so two animations do not pull at the same object.
    tweener.Kill();
    tweener = PlayAnim(windowInfo().openAnimType, true);
}

void BaseWindow::PlayCloseAnim() {
    tweener.Kill();
    tweener = PlayAnim(windowInfo().closeAnimType, false);
}

// Starts the tweens of one animation; the returned tween carries the completion. Without
// an animation the completion runs at once and no tween is returned.
engine::TweenHandle BaseWindow::PlayAnim(OpenAnimType type, bool opening) {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    engine::GameObject* go = gameObject();
    const engine::WindowInfo& info = windowInfo();
    const float time = info.animTime;
    bool fade = type == OpenAnimType::Alpha || type == OpenAnimType::ScaleAndAlpha;
    bool scale = type == OpenAnimType::Scale || type == OpenAnimType::ScaleAndAlpha;
    if (type == OpenAnimType::Custom) engine::Log::Error("未实现");
    // A pure fade needs an AlphaGroup; ScaleAndAlpha without one still scales.
    if (!tweens || type == OpenAnimType::None || type == OpenAnimType::Custom ||
        (fade && !scale && !canvasGroup)) {
        FinishAnim(opening);
        return {};
    }
    engine::TweenHandle main;
    if (type == OpenAnimType::Position) {
        go->SetLocalPosition(opening ? info.defaultPos : info.openPos);
        main = tweens->DoLocalMove(go, opening ? info.openPos : info.defaultPos, time);
    }
    if (scale) {
        if (opening) go->SetLocalScale({0, 0, 0});
        main = tweens->DoScale(go, opening ? 1.0f : 0.0f, time);
    }
    if (fade && canvasGroup) {
        if (opening) canvasGroup->alpha = 0;
        engine::TweenHandle f = tweens->DoFade(canvasGroup, opening ? 1.0f : 0.0f, time);
        f.SetUnscaledTime();
        // When both run, the scale tween stays the main one. They last equally long, so one
        // completion is enough.
        if (!scale) main = f;
    }
    // Unscaled time keeps windows moving while the game's time scale is 0.
    main.SetUnscaledTime();
    main.OnComplete([this, opening] { FinishAnim(opening); });
    return main;
}

void BaseWindow::FinishAnim(bool opening) {
    // Cleared before the hook, since OnOpen may start a close whose new tween must not be wiped.
    tweener = {};
    if (opening) {
        OnOpen();
    } else {
        OnClose();
    }
}

void BaseWindow::AddMask() {
    if (!windowInfo().mask) return;
    if (!mask) {
        mask = WindowMgr::Instance().GetMaskView(gameObject());
    } else {
        ReleaseMask();
    }
}

void BaseWindow::ReleaseMask() {
    if (!mask) return;
    mask->ClearData();
    mask = nullptr;
}

void BaseWindow::AddClose() {
    if (!windowInfo().closeOnEmpty || emptyClose) return;
    const engine::GameObject* prototype = LocalAssetMgr::Instance().Load_UIPrefab("WindowClose");
    if (!prototype) return;
    engine::GameObject* go = engine::Services::Get().scene->Instantiate(*prototype, gameObject());
    go->SetLayer(gameObject()->Layer());
    go->SetName("EmptyClose");
    // First in the sibling order, so the window's other children lie over this close area.
    go->SetAsFirstSibling();
    emptyClose = go;
    if (auto* button = go->GetComponent<engine::Button>()) {
        button->RemoveAllListeners();
        button->AddListener([this] { CloseWindow(); }, this);
    }
}
