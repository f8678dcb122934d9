/*
 * Flies a bonus over the main screen and hands its reward to a window when tapped. Show picks the
 * reward, Reset flies it in, RepeMove then swings it from stop to stop, and Step sends it out once
 * its time is up; Hide ends every one of these courses. The phases share three tween handles,
 * which StopAll kills before a new phase starts. Paths are planned in local pixels in local_,
 * while spawnPos, repePos and GetPath work in units, with ToLocal and FromLocal between them.
 */
#include "ui/hud/FlyRewardProxy.h"

#include <array>
#include <cmath>
#include <string_view>

#include "economy/FactoryMgr.h"
#include "frame/core/GameRandom.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/uikit/Button.h"
#include "ui/framework/DelayedCall.h"
#include "ui/windows/FlyRewardWindow.h"
#include "ui/hud/FlyRoute.h"

namespace {

// Counted from the start of one swing to the start of the next: 4 s of flight and 3 s of rest.
constexpr float kRepeatTime = FlyRewardProxy::ANIM_TIME + FlyRewardProxy::WAIT_TIME;
// Where the bonus may stop, in its plane's pixels from the screen's middle: it is 200 wide.
constexpr std::array<float, 13> kStopX{-420, -350, -280, -210, -140, -70, 0, 70, 140, 210, 280, 350, 420};
// Rows run downwards, from 660 to 660 - 55 * 24 = -660.
constexpr float kStopTop = 660;
constexpr float kStopStep = 55;
constexpr int kStopRows = 25;

double Now() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    return clock ? clock->Time() : 0;
}

// The names must match the children of Button/fly, since Show picks the model to display by
// comparing them.
const char* ModelOf(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::Coin: return "Bonus_3";
        case FlyRewardType::AutoCollect: return "Bonus_1";
        case FlyRewardType::Boost: return "Bonus_2";
    }
    return "Bonus_3";
}

}  // namespace

// The offset goes onto every position once, and ToLocal takes it off again: spawnPos (4, 0)
// becomes (4, -10) and lands at local (600, 0).
FlyRewardProxy::FlyRewardProxy(engine::GameObject* itemGO) : ItemGO(itemGO), Trans(itemGO) {
    spawnPos = spawnPos + offsetPos;
    repePos = repePos + offsetPos;
    for (auto& p : posList) p = p + offsetPos;
    if (!itemGO) return;
    btnReward = itemGO->Find("Button") ? itemGO->Find("Button")->GetComponent<engine::Button>() : nullptr;
    if (engine::GameObject* fly = itemGO->Find("Button/fly"))
        for (engine::GameObject* child : fly->Children()) rewardModelList.push_back(child);
    caption = itemGO->Find("caption");
    route_ = std::make_unique<FlyRoute>(itemGO, std::vector<engine::GameObject*>{itemGO, caption});
    itemGO->SetActive(false);
}

FlyRewardProxy::~FlyRewardProxy() {
    StopAll();
    if (btnReward && ItemGO) btnReward->RemoveListeners(this);
}

// Hide also sends HideFlyReward, so that message goes out on every open.
void FlyRewardProxy::OnOpen() {
    Hide();
    if (btnReward) btnReward->AddListener([this] { OnClick(); }, this);
    subscriptions_.Add(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
}

void FlyRewardProxy::OnClose() {
    if (btnReward) btnReward->RemoveListeners(this);
    subscriptions_.Clear();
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
    // The first bonus a player meets says what it is. Shown before its way in is planned, so
    // the plan keeps what it shows clear.
    if (caption) caption->SetActive(!LocalSave::GetBool(SaveKey::kFlyBonusExplained, false));
    if (ItemGO) ItemGO->SetActive(true);
    Reset();
    std::array<FlyRewardType, 3> candidates{};
    int count = 0;
    candidates[count++] = FlyRewardType::Coin;
    if (!factories.BoostOpen) candidates[count++] = FlyRewardType::Boost;
    if (!factories.AutoCollect) candidates[count++] = FlyRewardType::AutoCollect;
    // Coin is always a candidate, the others only while not already running. With the boost open
    // and auto collect off, count is 2 and the draw is between Coin and AutoCollect. The index
    // must stay below count.
    curRewardType = candidates[static_cast<std::size_t>(ToolMgr::Range(0, count))];
    // The coin bonus is worth 300 seconds of income: 10 per second gives 3000.
    if (curRewardType == FlyRewardType::Coin) reward = factories.FactorysPerSecondIncome * 300;
    if (curRewardType == FlyRewardType::AutoCollect) reward = 0;
    std::string_view model = ModelOf(curRewardType);
    for (engine::GameObject* m : rewardModelList) m->SetActive(m->Name() == model);
}

// Draws until the position differs from the last one, so the list needs two different entries or
// the loop would not end.
void FlyRewardProxy::PickRepePos() {
    if (posList.size() < 2) return;
    engine::Vec3 next = repePos;
    while (next == repePos)
        next = posList[static_cast<std::size_t>(ToolMgr::Range(0, static_cast<int>(posList.size())))];
    repePos = next;
}

void FlyRewardProxy::Reset() {
    StopAll();
    PickRepePos();
    // Must come before the planning, which reads the distance to the screen's edge from where the
    // bonus stands: x = 600 gives a start at 600 or -600.
    if (ItemGO) ItemGO->SetLocalPosition(ToLocal(spawnPos));
    isRecycle = false;
    dir = 1;
    startTime = Now();
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    if (!tweens || !ItemGO) return;
    engine::Vec3 entry = ToLocal(repePos);
    // A straight plan leaves two points in local_, the start and the stop. Without one the bonus
    // flies from spawnPos to repePos.
    if (PlanClearPath(dir, true)) {
        ItemGO->SetLocalPosition(local_.front());
        entry = local_.back();
    }
    moveTW = tweens->DoLocalMove(ItemGO, entry, 2);
    moveTW.SetEase(engine::Ease::InOutQuad).OnComplete([this] { RepeMove(); });
}

// Runs first when the entry flight completes, then re-arms itself through coDelay, so killing that
// handle ends the swinging. dir flips each time to alternate sides; if no stop is on screen, the
// bonus rests until the next turn.
void FlyRewardProxy::RepeMove() {
    PickRepePos();
    dir = -dir;
    if (PlanClearPath(dir, false)) FollowLocalPath(ANIM_TIME, repeTW);
    coDelay.Kill();
    coDelay = DelayedCall::After(kRepeatTime, [this] { RepeMove(); });
}

bool FlyRewardProxy::PlanClearPath(int side, bool straight) {
    if (!ItemGO || !route_) return false;
    route_->Survey();
    engine::Vec3 from = ItemGO->LocalPosition();
    engine::Vec3 bestFrom = from;
    engine::Vec3 bestStop = from;
    int bestScore = -1;
    // Every stop is weighed, from a different one each time, so equal stops take turns.
    int count = static_cast<int>(kStopX.size()) * kStopRows;
    // 37 shares no factor with the 325 stops, so the starting index goes through all of them
    // before it repeats: 0, 37, 74 and so on.
    int first = (plans_++ * 37) % count;
    for (int n = 0; n < count && bestScore != 0; ++n) {
        int i = (first + n) % count;
        // The remainder is the column and the quotient the row: i = 37 gives column 11 and row 2,
        // the stop (350, 550).
        engine::Vec3 stop{kStopX[static_cast<std::size_t>(i % static_cast<int>(kStopX.size()))],
                          kStopTop - kStopStep * static_cast<float>(i / static_cast<int>(kStopX.size())), 0};
        if (!route_->OnScreen(stop)) continue;
        // The way in comes level from the screen's edge nearer the stop, at the stop's height.
        engine::Vec3 here =
            straight ? engine::Vec3{stop.x < 0 ? -std::fabs(from.x) : std::fabs(from.x), stop.y, 0} : from;
        // Clear first; then the side it swings to. The curve rocks within the route's margin.
        int score = 2 * route_->Hits({here, stop}) + (stop.x * static_cast<float>(side) < 0 ? 1 : 0);
        // Hits count double, so the side only breaks ties: a clear stop on the wrong side scores
        // 1, and one hidden figure on the right side scores 2. A score of 0 cannot be beaten and
        // ends the search.
        if (bestScore < 0 || score < bestScore) {
            bestScore = score;
            bestFrom = here;
            bestStop = stop;
        }
    }
    if (bestScore < 0) return false;
    if (straight) local_.assign({bestFrom, bestStop});
    else PlanCurve(bestFrom, bestStop);
    return true;
}

void FlyRewardProxy::PlanCurve(engine::Vec3 from, engine::Vec3 to) {
    GetPath(FromLocal(from), FromLocal(to), 5, path_);
    local_.clear();
    for (const engine::Vec3& p : path_) local_.push_back(ToLocal(p));
}

// DoPath gets positions with the parent's added, so path_ is rebuilt here from local_, which must
// already hold the plan.
void FlyRewardProxy::FollowLocalPath(float time, engine::TweenHandle& slot) {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    if (!tweens || !ItemGO) return;
    slot.Kill();
    engine::Vec3 origin = ItemGO->Parent() ? ItemGO->Parent()->Position() : engine::Vec3{};
    path_.clear();
    for (const engine::Vec3& p : local_) path_.push_back(origin + p);
    slot = tweens->DoPath(ItemGO, path_, time, 10);
    slot.SetEase(engine::Ease::InOutQuad);
}

void FlyRewardProxy::GetPath(engine::Vec3 s, engine::Vec3 e, int n, std::vector<engine::Vec3>& points) {
    points.clear();
    if (n < 1) return;
    // It rocks gently about the straight line from s to e, so a clear line means a clear flight.
    points.push_back(s);
    GameRandom& random = GameRandom::Instance();
    for (int i = 1; i < n; ++i) {
        // Odd points rise and even ones dip. The most, 0.15 units, is 22.5 local pixels, kept
        // below the margin FlyRoute allows.
        float r = i % 2 == 1 ? random.Range(0.05f, 0.15f) : random.Range(-0.15f, -0.05f);
        float along = static_cast<float>(i) / static_cast<float>(n);
        points.push_back({s.x + (e.x - s.x) * along, s.y + (e.y - s.y) * along + r, Z_POS});
    }
    // The last point is replaced by e itself: n = 5 gives s, the points at 0.2, 0.4 and 0.6 of the
    // way, then e.
    points.back() = e;
}

// Called on every tick; isRecycle lets the departure start only once. StopAll comes first so that
// a pending RepeMove cannot pull the bonus back.
void FlyRewardProxy::Step() {
    if (!IsShown() || isRecycle || Now() - startTime < REWARD_DISAPPEAR_TIME) return;
    isRecycle = true;
    StopAll();
    // Out level to whichever edge it reaches over fewer buttons.
    engine::Vec3 here = ItemGO->LocalPosition();
    float edge = ToLocal(spawnPos).x;
    std::vector<engine::Vec3> right{here, {edge, here.y, 0}};
    std::vector<engine::Vec3> left{here, {-edge, here.y, 0}};
    route_->Survey();
    // With equal hits it leaves to the right.
    PlanCurve(here, route_->Hits(left) < route_->Hits(right) ? left.back() : right.back());
    FollowLocalPath(2, moveTW);
    moveTW.OnComplete([this] { Hide(); });
    // Without tweens (no runner) it leaves at once.
    if (!moveTW.IsActive()) Hide();
}

void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopAll();
    // The explanation counts as seen only if the bonus was really on show, so this test must come
    // before ItemGO is switched off.
    if (caption && caption->ActiveSelf() && IsShown()) {
        LocalSave::SetBool(SaveKey::kFlyBonusExplained, true);
        caption->SetActive(false);
    }
    if (ItemGO) ItemGO->SetActive(false);
}

// Hide leaves curRewardType and reward alone, so they are still good for the window.
void FlyRewardProxy::OnClick() {
    Hide();
    if (FlyRewardWindow* w = FlyRewardWindow::Instance()) w->OpenWindow(curRewardType, reward);
}

void FlyRewardProxy::StopAll() {
    moveTW.Kill();
    repeTW.Kill();
    coDelay.Kill();
}

// Drops the depth to 0; FromLocal puts Z_POS back.
engine::Vec3 FlyRewardProxy::ToLocal(engine::Vec3 p) const {
    return {(p.x - offsetPos.x) * kUnit, (p.y - offsetPos.y) * kUnit, 0};
}

engine::Vec3 FlyRewardProxy::FromLocal(engine::Vec3 p) const {
    return {p.x / kUnit + offsetPos.x, p.y / kUnit + offsetPos.y, Z_POS};
}
