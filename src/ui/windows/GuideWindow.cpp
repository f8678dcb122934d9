/*
 * Moves a pointing finger from a start to a target in an endless loop, with a caption and a skip
 * button. OpenTap works out a target and hands it to OpenWindow, which stores both points and
 * opens the window. OnPreOpen sets the window's depth, the caption and the finger's starting
 * place, and OnOpen then begins the move, so it has to run second. The messages in kCloseOn close
 * the window, and ClearMsg stops the movement.
 */
#include "ui/windows/GuideWindow.h"

#include "frame/present/Util.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "progression/tips/GuideMgr.h"
#include "ui/framework/UiControlPath.h"
#include "ui/framework/UiEffects.h"

namespace {

constexpr SendType kCloseOn[] = {SendType::PreFactory, SendType::NextFactory, SendType::ShowPortal,
                                 SendType::GuideChange};
// Offset from the target to the start: a target at (100, 200) gives a start at (170, 110).
constexpr engine::Vec3 kPokeFrom{70, -90, 0};

}  // namespace

void GuideWindow::InitCtrl() {
    finger = gameObject()->Find("Root/Finger");
    trailRenderer = gameObject()->Find("Root/Finger/ControlTrail/InputProxy/trail");
    txtCaption = Util::GetChildControl<engine::Text>(gameObject(), "Root/Caption/Text");
    btnSkip = Util::GetChildControl<engine::Button>(gameObject(), "Root/Caption/btnSkip");
}

void GuideWindow::OpenWindow(engine::Vec3 start, engine::Vec3 target, bool) {
    // Asked again for the same gesture (every balance change asks): the finger keeps going.
    if (hasOpen && start == startPos && target == targetPos) return;
    startPos = start;
    targetPos = target;
    // A window that is already open isn't opened again, so the two opening steps are run by hand
    // to restart the finger on the new points.
    if (hasOpen) {
        OnPreOpen();
        OnOpen();
        return;
    }
    WindowMgr::Instance().OpenWindow<GuideWindow>();
}

void GuideWindow::OpenTap(std::optional<engine::Vec3> target) {
    if (!target) {
        engine::GameObject* collect = UiControlPath::Resolve("MainWindow/Root/Bottom/btnCollect");
        // With the collect button absent or hidden there is nothing to point at, so no gesture
        // starts.
        if (!collect || !collect->ActiveInHierarchy()) return;
        engine::Vec2 at = UiEffects::CenterOf(collect);
        target = engine::Vec3{at.x, at.y, 0};
    }
    // A short poke from below and to the right, the way a thumb comes in.
    OpenWindow(*target + kPokeFrom, *target, false);
}

// Above the main screen, so the finger shows on its buttons, and beneath every other window.
void GuideWindow::OnPreOpen() {
    engine::GameObject* main = UiControlPath::Resolve("MainWindow");
    engine::GameObject* own = gameObject();
    if (main && main->Parent() == own->Parent()) {
        int at = main->GetSiblingIndex();
        // Puts this window directly after main. With main at 3, a window at 5 asks for 4. A window
        // at 1 asks for 3, because main slips to 2 once this window leaves its old place.
        own->SetSiblingIndex(own->GetSiblingIndex() < at ? at : at + 1);
    } else {
        own->SetAsFirstSibling();
    }
    if (txtCaption) txtCaption->text = GuideMgr::Instance().Caption();
    if (finger) finger->SetLocalPosition(startPos);
}

void GuideWindow::OnOpen() {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    if (!finger || !tweens) return;
    // A restart from OpenWindow gets here without ClearMsg, so the former endless move must end
    // first or two would pull at the finger.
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
    for (SendType t : kCloseOn) subscriptions_.Add(t, this, &GuideWindow::OnCloseMsg);
    if (btnSkip) btnSkip->AddListener([] { GuideMgr::Instance().Skip(); }, this);
}

void GuideWindow::ClearMsg() {
    tweener.Kill();
    subscriptions_.Clear();
    if (btnSkip) btnSkip->RemoveListeners(this);
}

void GuideWindow::OnCloseMsg(const MsgArgs&) { CloseWindow(); }
