/*
 * Runs a bonus that crosses the screen and can be tapped for a reward. The ShowFlyReward message
 * leads to Show, which picks the reward, and to Reset, which starts the flight; from then on
 * RepeMove schedules itself until Step sends the bonus away or a tap hides it. Three handles hold
 * all pending motion: moveTW for arrival and departure, repeTW for the swings and coDelay for the
 * next swing. StopAll kills them together, and has to run before any new flight because their
 * callbacks capture this object.
 */
#include "ui/FlyRewardProxy.h"

#include <array>
#include <string_view>

#include "economy/FactoryMgr.h"
#include "frame/GameRandom.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/uikit/Button.h"
#include "ui/DelayedCall.h"
#include "ui/FlyRewardWindow.h"

namespace {

// Counted from the start of a swing: 4 s of flight and then 3 s of rest.
constexpr float kRepeatTime = FlyRewardProxy::ANIM_TIME + FlyRewardProxy::WAIT_TIME;

double Now() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    // Without a clock each reading is 0, so no time seems to pass and Step never reaches its
    // limit.
    return clock ? clock->Time() : 0;
}

const char* ModelOf(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::Coin: return "Bonus_3";
        case FlyRewardType::AutoCollect: return "Bonus_1";
        case FlyRewardType::Boost: return "Bonus_2";
    }
    return "Bonus_3";
}

}  // namespace

FlyRewardProxy::FlyRewardProxy(engine::GameObject* itemGO) : ItemGO(itemGO), Trans(itemGO) {
    // Every stored position carries the offset, and ToLocal takes it off again. The spawn point
    // (4, 0) becomes (4, -10) here and ends up at (600, 0) in local pixels.
    spawnPos = spawnPos + offsetPos;
    repePos = repePos + offsetPos;
    for (auto& p : posList) p = p + offsetPos;
    if (!itemGO) return;
    btnReward = itemGO->Find("Button") ? itemGO->Find("Button")->GetComponent<engine::Button>() : nullptr;
    if (engine::GameObject* fly = itemGO->Find("Button/fly"))
        for (engine::GameObject* child : fly->Children()) rewardModelList.push_back(child);
    itemGO->SetActive(false);
}

FlyRewardProxy::~FlyRewardProxy() {
    // The pending tweens and the delay would otherwise call into a destroyed object.
    StopAll();
    if (btnReward && ItemGO) btnReward->RemoveListeners(this);
    if (Send::Exists()) Send::UnregisterMsg(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
}

void FlyRewardProxy::OnOpen() {
    Hide();
    if (btnReward) btnReward->AddListener([this] { OnClick(); }, this);
    Send::RegisterMsg(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
}

void FlyRewardProxy::OnClose() {
    if (btnReward) btnReward->RemoveListeners(this);
    if (Send::Exists()) Send::UnregisterMsg(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
    Hide();
}

void FlyRewardProxy::OnShowFlyReward(const MsgArgs&) { Show(); }

bool FlyRewardProxy::IsShown() const { return ItemGO && ItemGO->ActiveSelf(); }

void FlyRewardProxy::Show() {
    FactoryMgr& factories = FactoryMgr::Instance();
    if (factories.FactorysPerSecondIncome <= 0) {
        // Nothing to offer: the bonus clock starts again instead of waiting forever.
        Hide();
        return;
    }
    Reset();
    // Coin is always on offer; the other two join only while their effect is not already running,
    // so count is between 1 and 3 and only that many entries are filled.
    std::array<FlyRewardType, 3> candidates{};
    int count = 0;
    candidates[count++] = FlyRewardType::Coin;
    if (!factories.BoostOpen) candidates[count++] = FlyRewardType::Boost;
    if (!factories.AutoCollect) candidates[count++] = FlyRewardType::AutoCollect;
    curRewardType = candidates[static_cast<std::size_t>(ToolMgr::Range(0, count))];
    // The coin reward is 300 seconds of income, so 50 a second gives 15000. Boost leaves the
    // amount as it was, since the reward window shows and pays it only for Coin.
    if (curRewardType == FlyRewardType::Coin) reward = factories.FactorysPerSecondIncome * 300;
    if (curRewardType == FlyRewardType::AutoCollect) reward = 0;
    std::string_view model = ModelOf(curRewardType);
    // The models are told apart by object name, so the children of Button/fly must keep the names
    // that ModelOf returns.
    for (engine::GameObject* m : rewardModelList) m->SetActive(m->Name() == model);
    if (ItemGO) ItemGO->SetActive(true);
}

void FlyRewardProxy::PickRepePos() {
    if (posList.size() < 2) return;
    // Draws until the position differs from the current one, so the bonus never heads for the same
    // entry twice running. The list must hold at least two different positions, or the loop would
    // not end.
    engine::Vec3 next = repePos;
    while (next == repePos) next = posList[static_cast<std::size_t>(ToolMgr::Range(0, static_cast<int>(posList.size())))];
    repePos = next;
}

void FlyRewardProxy::Reset() {
    StopAll();
    PickRepePos();
    if (ItemGO) ItemGO->SetLocalPosition(ToLocal(spawnPos));
    isRecycle = false;
    dir = 1;
    startTime = Now();
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    if (!tweens || !ItemGO) return;
    moveTW = tweens->DoLocalMove(ItemGO, ToLocal(repePos), 2);
    // The first swing starts only when the arrival ends, which keeps the two tweens from moving
    // the object at once.
    moveTW.SetEase(engine::Ease::InOutQuad).OnComplete([this] { RepeMove(); });
}

void FlyRewardProxy::RepeMove() {
    PickRepePos();
    // Mirrors x on each swing: after arriving on the right with dir 1, a picked x of 2 becomes -2,
    // or -300 local pixels. Step uses the same sign to choose the side to leave by.
    dir = -dir;
    FollowPath({repePos.x * static_cast<float>(dir), repePos.y, repePos.z}, ANIM_TIME, repeTW);
    coDelay.Kill();
    coDelay = DelayedCall::After(kRepeatTime, [this] { RepeMove(); });
}

void FlyRewardProxy::FollowPath(engine::Vec3 end, float time, engine::TweenHandle& slot) {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    if (!tweens || !ItemGO) return;
    slot.Kill();
    engine::Vec3 origin = ItemGO->Parent() ? ItemGO->Parent()->Position() : engine::Vec3{};
    // The path starts from where the object is now, converted back to the bonus's plane, so a
    // swing or departure can begin in the middle of another flight.
    GetPath(FromLocal(ItemGO->LocalPosition()), end, 5, path_);
    // Path points get the parent's position added, unlike the local target that Reset gives to
    // DoLocalMove.
    for (engine::Vec3& p : path_) p = origin + ToLocal(p);
    slot = tweens->DoPath(ItemGO, path_, time, 10);
    slot.SetEase(engine::Ease::InOutQuad);
}

void FlyRewardProxy::GetPath(engine::Vec3 s, engine::Vec3 e, int n, std::vector<engine::Vec3>& points) {
    points.clear();
    if (n < 1) return;
    // The height of the path comes from the start point alone, at 1.2 times its y.
    points.push_back({s.x, 1.2f * s.y, s.z});
    GameRandom& random = GameRandom::Instance();
    for (int i = 1; i < n; ++i) {
        float r = i % 2 == 1 ? random.Range(0.05f, 0.15f) : random.Range(-0.15f, -0.05f);
        // Moves on by one n-th of the distance each time, a little up on odd points and down on
        // even ones. From x 2 to -2 with n 5 the points are 2, 1.2, 0.4, -0.4 and -1.2.
        points.push_back({points.back().x + (e.x - s.x) / static_cast<float>(n), 1.2f * s.y + r, Z_POS});
    }
    // The last point, -1.2 in that case, is replaced by the exact end, so the flight arrives at -2
    // and the list still has n points.
    points.back() = e;
}

void FlyRewardProxy::Step() {
    if (!IsShown() || isRecycle || Now() - startTime < REWARD_DISAPPEAR_TIME) return;
    // Set before the departure starts, so that later calls don't restart it on every step.
    isRecycle = true;
    StopAll();
    FollowPath({spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z}, 2, moveTW);
    moveTW.OnComplete([this] { Hide(); });
    // Without tweens (no runner) it leaves at once.
    if (!moveTW.IsActive()) Hide();
}

void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopAll();
    if (ItemGO) ItemGO->SetActive(false);
}

void FlyRewardProxy::OnClick() {
    // Hiding leaves the reward type and amount untouched, so they can still be passed on to the
    // window.
    Hide();
    if (FlyRewardWindow* w = FlyRewardWindow::Instance()) w->OpenWindow(curRewardType, reward);
}

void FlyRewardProxy::StopAll() {
    moveTW.Kill();
    repeTW.Kill();
    coDelay.Kill();
}

engine::Vec3 FlyRewardProxy::ToLocal(engine::Vec3 p) const {
    return {(p.x - offsetPos.x) * kUnit, (p.y - offsetPos.y) * kUnit, 0};
}

engine::Vec3 FlyRewardProxy::FromLocal(engine::Vec3 p) const {
    return {p.x / kUnit + offsetPos.x, p.y / kUnit + offsetPos.y, Z_POS};
}
