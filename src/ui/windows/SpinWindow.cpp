/*
 * Draws a reward, turns the wheel onto its slot and pays it when the turn ends. A tap goes through
 * RewardAd::Show to StartSpin, which draws the index; SpinTo turns spinParent by a tween and Pay
 * runs on completion. Meanwhile the ticker calls PlaceSlots, which carries the painted wheel and
 * the slots along with spinParent's angle. Entries are known by two numbers: the row Index in the
 * table and the slot, their position in infoList.
 */
#include "ui/windows/SpinWindow.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "ui/framework/AdRestLabel.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/tween/TweenRunner.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/boosts/SpinInfo.h"
#include "progression/boosts/SpinMgr.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/RefSpin.h"
#include "ui/framework/RewardAd.h"
#include "ui/framework/UiEffects.h"

namespace {

bool IsDiamond(const SpinInfo& info) {
    return info.refSpin && info.refSpin->RewardType == RewardType::Diamond;
}

int SlotCount() { return static_cast<int>(SpinMgr::Instance().infoList.size()); }

}  // namespace

void SpinWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    spinParent = go->Find("Root/BG/spinBg");
    wheel_ = go->Find("Root/BG/wheel");
    if (spinParent)
        for (engine::GameObject* child : spinParent->Children()) viewList.push_back(child);
    btnSpin = Util::GetChildControl<engine::Button>(go, "Root/BG/btnHire");
    adRest = std::make_shared<AdRestLabel>("Spin", btnSpin ? btnSpin->gameObject() : nullptr);
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
}

void SpinWindow::OnPreOpen() {
    RefreshWheel();
    PlaceSlots();
}

void SpinWindow::PlaceSlots() {
    if (!spinParent) return;
    float wheel = spinParent->LocalEulerAngles().z;
    // The painted segments turn with it (its shadow, a sibling, stays below).
    if (wheel_) wheel_->SetLocalEulerAngles({0, 0, wheel});
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        // phi is measured anticlockwise from straight up, hence the minus on the sine. With 8
        // slots and the wheel at 0, slot 2 has -90 degrees and sits at x 270, y 0, to the right.
        float phi = (wheel + SlotAngle(static_cast<int>(i))) * std::numbers::pi_v<float> / 180;
        viewList[i]->SetLocalPosition({-kSlotRadius * std::sin(phi), kSlotRadius * std::cos(phi), 0});
    }
}

// The slot's own place on an unturned wheel, negative because slots run clockwise; the wheel has
// to turn by the opposite angle to bring it to the top. With 8 slots, slot 3 gives -135. An empty
// list gives 0 instead of dividing by zero.
float SpinWindow::SlotAngle(int slot) const { return SlotCount() > 0 ? -360.0f / SlotCount() * slot : 0; }

void SpinWindow::RefreshWheel() {
    const auto& infos = SpinMgr::Instance().infoList;
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        engine::GameObject* view = viewList[i];
        // Views beyond the list are hidden; entries beyond the views get none.
        bool used = i < infos.size();
        view->SetActive(used);
        if (!used) continue;
        view->SetLocalEulerAngles({0, 0, SlotAngle(static_cast<int>(i))});
        const SpinInfo& info = infos[i];
        Util::SetSprite(Util::GetChildControl<engine::Image>(view, "Image"),
                        IsDiamond(info) ? "diamond_11" : "coin_02");
        auto* text = Util::GetChildControl<engine::Text>(view, "Text");
        if (!text) continue;
        double value = info.GetRewardValue();
        text->text = IsDiamond(info) ? std::to_string(static_cast<long long>(value))
                                     : ToolMgr::Instance().ACNum(value, false, 3);
    }
}

void SpinWindow::InitMsg() {
    if (adRest) adRest->Start();
    if (btnSpin)
        btnSpin->AddListener(
            [this] {
                // A tap during a turn is ignored before an advert is asked for.
                if (tweener.IsActive()) return;
                RewardAd::Show("Spin", [this] { StartSpin(); });
            },
            this);
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    ticker_.Start([this](float) { PlaceSlots(); }, true);
}

void SpinWindow::ClearMsg() {
    if (adRest) adRest->Stop();
    ticker_.Stop();
    for (engine::Button* b : {btnSpin, btnClose})
        if (b) b->RemoveListeners(this);
}

int SpinWindow::SlotOf(int index) {
    const auto& infos = SpinMgr::Instance().infoList;
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (infos[i].refSpin && infos[i].refSpin->Index == index) return static_cast<int>(i);
    return -1;
}

int SpinWindow::UnderPointer() const {
    const auto& infos = SpinMgr::Instance().infoList;
    int best = -1;
    float bestAngle = 0;
    for (std::size_t i = 0; i < viewList.size() && i < infos.size(); ++i) {
        engine::Vec3 p = viewList[i]->LocalPosition();
        // Undoes the placing in PlaceSlots: atan2(-x, y) gives phi back between -pi and pi, so its
        // absolute value is the distance from the top, whichever side the slot is on.
        float off = std::fabs(std::atan2(-p.x, p.y));
        if (best < 0 || off < bestAngle) {
            best = static_cast<int>(i);
            bestAngle = off;
        }
    }
    return best < 0 || !infos[static_cast<std::size_t>(best)].refSpin
               ? 0
               : infos[static_cast<std::size_t>(best)].refSpin->Index;
}

void SpinWindow::StartSpin() {
    int index = SpinMgr::Instance().GetSpinIndex();
    engine::Log::Info("Get Spin: " + std::to_string(index));
    SpinMgr::Instance().lastDrawn = index;
    SpinTo(index);
}

void SpinWindow::SpinTo(int index) {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    int slot = SlotOf(index);
    // With nothing to turn or no slot to stop at, the reward is paid at once, so the draw is not
    // lost.
    if (!spinParent || !tweens || slot < 0) {
        Pay(index);
        return;
    }
    // The angle is read as the wheel shows it, within a turn, so each spin makes three turns
    // and more before it settles on the slot.
    engine::Vec3 e = spinParent->LocalEulerAngles();
    e.z = std::fmod(e.z, 360.0f);
    spinParent->SetLocalEulerAngles(e);
    // From 30 degrees to slot 2 of 8 the turn is 90 - 30 + 1080 = 1140. It ends at 1170, three
    // full turns plus 90, which cancels the slot's -90 and puts it at the top.
    float turn = -SlotAngle(slot) - e.z + 1080;
    tweener = tweens->DoRotate(spinParent, {e.x, e.y, e.z + turn}, kSpinTime);
    tweener.SetEase(engine::Ease::OutCubic).OnComplete([this, index] { Pay(index); });
}

void SpinWindow::Pay(int index) {
    const SpinInfo* info = SpinMgr::Instance().GetSpinInfo(index);
    // An index with no entry pays nothing and leaves lastPaid as it was.
    if (!info) return;
    info->GetReward();
    SpinMgr::Instance().lastPaid = index;
    engine::Vec2 at = UiEffects::CenterOf(gameObject());
    engine::Vec3 start{at.x, at.y, 0};
    // Diamonds send their amount, cut to a whole number; cash sends a fixed 20, whatever its
    // value.
    if (IsDiamond(*info)) {
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, start,
                      static_cast<int>(info->GetRewardValue()));
    } else {
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, start, 20);
    }
}
