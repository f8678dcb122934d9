/*
 * Loops a finger from one point to another as a hint. OpenWindow stores both points before
 * opening, OnPreOpen puts the finger at the start and OnOpen begins the endless move. Any message
 * in kCloseOn closes the window.
 */
#include "ui/GuideWindow.h"

#include "frame/Send.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenRunner.h"

namespace {

// InitMsg and ClearMsg both walk this one list, so a type added here is registered and
// unregistered alike.
constexpr SendType kCloseOn[] = {SendType::PreFactory, SendType::NextFactory, SendType::ShowPortal,
                                 SendType::GuideChange};

}  // namespace

void GuideWindow::InitCtrl() {
    finger = gameObject()->Find("Root/Finger");
    trailRenderer = gameObject()->Find("Root/Finger/ControlTrail/InputProxy/trail");
}

void GuideWindow::OpenWindow(engine::Vec3 start, engine::Vec3 target, bool) {
    startPos = start;
    targetPos = target;
    WindowMgr::Instance().OpenWindow<GuideWindow>();
}

void GuideWindow::OnPreOpen() {
    gameObject()->SetAsFirstSibling();
    if (finger) finger->SetLocalPosition(startPos);
}

void GuideWindow::OnOpen() {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    if (!finger || !tweens) return;
    // Ends the earlier loop, so two tweens never pull at the finger together.
    tweener.Kill();
    tweener = tweens->DoLocalMove(finger, targetPos, kMoveTime);
    tweener.SetLoops(-1).OnStepComplete([this] {
        // The trail starts afresh at every pass.
        if (!trailRenderer) return;
        trailRenderer->SetActive(false);
        trailRenderer->SetActive(true);
    });
}

void GuideWindow::InitMsg() {
    for (SendType t : kCloseOn) Send::RegisterMsg(t, this, &GuideWindow::OnCloseMsg);
}

void GuideWindow::ClearMsg() {
    // The loop has no end of its own and its callback captures this window, so it must be killed
    // here.
    tweener.Kill();
    for (SendType t : kCloseOn) Send::UnregisterMsg(t, this, &GuideWindow::OnCloseMsg);
}

void GuideWindow::OnCloseMsg(const MsgArgs&) { CloseWindow(); }
