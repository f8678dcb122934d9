/*
 * Shows one mission in a slot, pays it out on a click and animates the change to the next.
 * OnComplete sends the diamonds flying and completes the mission; SlideOut moves the row off and
 * reports to the window through OnSlideOutEnd; SetData puts in a mission and, when refreshX is
 * set, slides it in from the other side. A single tweener handle serves both slides, and clicks
 * are ignored while it is active.
 */
#include "ui/items/MissionView.h"

#include <algorithm>
#include <string>

#include "frame/present/PriceButton.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/missions/MissionInfo.h"
#include "refdata/tables/EconomyEnums.h"
#include "ui/windows/MissionWindow.h"
#include "ui/framework/UiEffects.h"

MissionView::MissionView(engine::GameObject* go, MissionWindow* window) : ItemGO(go), window_(window) {
    bg = go ? go->Find("BG") : nullptr;
    txtDesc = Util::GetChildControl<engine::Text>(go, "BG/Text");
    imgFill = Util::GetChildControl<engine::Image>(go, "BG/fillBg/fill");
    txtReward = Util::GetChildControl<engine::Text>(go, "BG/btnCollect/txtCount");
    txtProgress = Util::GetChildControl<engine::Text>(go, "BG/fillBg/Text");
    imgBtnLock = go ? go->Find("BG/btnCollect/btnCollectUnactive") : nullptr;
    btnComplete = Util::GetChildControl<engine::Button>(go, "BG/btnCollect");
    if (btnComplete) btnComplete->AddListener([this] { OnComplete(); }, this);
}

MissionView::~MissionView() {
    // The slide-out callback holds this object, so the tween has to stop before the object goes.
    tweener.Kill();
    if (btnComplete && ItemGO) btnComplete->RemoveListeners(this);
}

void MissionView::SetData(MissionInfo* info) {
    missionInfo = info;
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    // One slide uses up the flag: the row starts at x = -750 and moves to 0 in half a second.
    // Without the flag, a row that is not moving is set straight to 0.
    if (refreshX && bg && tweens) {
        refreshX = false;
        bg->SetLocalPosition({-offsetBgX, 0, 0});
        tweener = tweens->DoLocalMoveX(bg, 0, kSlideTime);
    } else if (!tweener.IsActive() && bg) {
        bg->SetLocalPosition({0, 0, 0});
    }
    Refresh();
}

void MissionView::Refresh() {
    bool shown = missionInfo && missionInfo->MissionType() != ::MissionType::Null;
    Util::SetExpandActive(ItemGO, shown);
    if (!shown) return;
    if (txtDesc) txtDesc->text = missionInfo->GetShowDesc();
    const ToolMgr& tool = ToolMgr::Instance();
    if (txtReward) txtReward->text = tool.ACNum(missionInfo->Reward());
    // The text below caps progress at this target, so 12 of 10 reads "10/10".
    double target = missionInfo->TargetValue();
    // In the notation of the description's target: "1/2", "1.5K/10K".
    if (txtProgress)
        txtProgress->text = tool.ACNum(std::min(missionInfo->CurValue(), target)) + "/" + tool.ACNum(target);
    // A target of 0 gives an empty bar instead of a division by zero.
    if (imgFill) imgFill->fillAmount = target > 0 ? static_cast<float>(missionInfo->CurValue() / target) : 0;
    // Grey with dark labels until the goal is met, readable either way (the old cover faded them).
    Util::SetExpandActive(imgBtnLock, false);
    const MissionInfo* mission = missionInfo;
    PriceButton::Set(btnComplete ? btnComplete->gameObject() : nullptr,
                     [mission] { return mission->CanComplete(); });
}

void MissionView::OnComplete() {
    if (tweener.IsActive() || !missionInfo || !missionInfo->CanComplete()) return;
    engine::Vec2 at = UiEffects::CenterOf(btnComplete ? btnComplete->gameObject() : nullptr);
    // Sent before CompleteMission, so the reward is read while the mission is still open.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, engine::Vec3{at.x, at.y, 0},
                  missionInfo->Reward());
    missionInfo->CompleteMission();
}

void MissionView::SlideOut() {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    tweener.Kill();
    // With nothing to animate, the window is told at once, so it does not wait for a tween that
    // never ends.
    if (!bg || !tweens) {
        if (window_) window_->OnSlideOutEnd(this);
        return;
    }
    tweener = tweens->DoLocalMoveX(bg, offsetBgX, kSlideTime);
    tweener.OnComplete([this] {
        if (window_) window_->OnSlideOutEnd(this);
    });
}
