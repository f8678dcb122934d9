/*
 * Sums the running boost timers into one multiplier and passes it on to the earnings code. Init
 * builds the lists, totals them, gives BonusChannels callbacks for the total and the time left,
 * and subscribes to the bus last. After that Update drives the timers, and a timer that starts or
 * ends a run calls back into SetTotalMul.
 */
#include "progression/boosts/BoostMgr.h"

#include <algorithm>
#include <cstdio>

#include "frame/core/Send.h"
#include "frame/save/TimeMgr.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "refdata/tables/RefBoost.h"

void BoostMgr::Init() {
    InitList();
    // A timer restored as running sets just its own inUse while it is built, so the total has to
    // be summed once the list is complete.
    SetTotalMul();
    BonusChannels::SetTotalMul([] { return BoostMgr::Instance().GetTotalMul(); });
    BonusChannels::SetUseTimeDic([] { return BoostMgr::Instance().GetUseTimeDic(); });
    InitMsg();
}

void BoostMgr::InitMsg() {
    subscriptions_.Add(SendType::SaveGame, this, &BoostMgr::OnSaveGame);
    subscriptions_.Add(SendType::HideFlyReward, this, &BoostMgr::OnHideFlyReward);
    subscriptions_.Add(SendType::OfflineTimeGain, this, &BoostMgr::OnOfflineTimeGain);
}

void BoostMgr::ClearMsg() { subscriptions_.Clear(); }

void BoostMgr::Update() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    float dt = clock ? clock->DeltaTime() : 0.0f;
    for (auto& timer : timerList) timer->Update(dt);
    UpdateFlyTime(dt);
}

void BoostMgr::UpdateFlyTime(float deltaTime) {
    // The offer clock stands still while an offer is up; OnHideFlyReward lets it start again from
    // zero.
    if (IsShowFly) return;
    curShowFlyTime += deltaTime;
    if (curShowFlyTime < MAX_SHOW_FLY_TIME) return;
    IsShowFly = true;
    curShowFlyTime = 0;
    Send::SendMsg(SendType::ShowFlyReward);
}

void BoostMgr::OnHideFlyReward(const MsgArgs&) { IsShowFly = false; }

void BoostMgr::OnSaveGame(const MsgArgs&) { QuitGame(); }

// Registered before the factories, so a boost that ended while the app was away is dropped
// from the total before they multiply their offline share by it.
void BoostMgr::OnOfflineTimeGain(const MsgArgs&) {
    for (auto& timer : timerList) {
        if (timer->inUse) timer->CountTime();
    }
}

void BoostMgr::QuitGame() {
    // Stamps the present time on each timer as its LastTime, the point GetUseTimeDic measures
    // from.
    for (auto& timer : timerList) timer->QuitGame();
}

void BoostMgr::InitList() {
    infoList.clear();
    timerList.clear();
    for (const auto& [index, row] : RefBoost::cacheMap) infoList.push_back(std::make_unique<BoostInfo>(*row));
    for (BoostType type : EnumNameTable<BoostType>::values)
        timerList.push_back(std::make_unique<BoostTimer>(type));
}

void BoostMgr::SetTotalMul() {
    float sum = 0;
    for (const auto& timer : timerList) {
        // Multiples are added, not multiplied: 2 and 4 running together give 6.
        if (timer->inUse) sum += timer->multiple;
    }
    float total = sum == 0 ? 1.0f : sum;
    // TotalMul starts at 0 and the new total is never 0, so the first call posts even when no
    // boost runs.
    if (total == TotalMul) return;
    TotalMul = total;
    Send::SendMsg(SendType::TotalBoostMulChange);
}

void BoostMgr::AddTime(BoostType type, std::int64_t time) {
    if (BoostTimer* timer = GetTimer(type)) timer->AddTime(time);
}

void BoostMgr::AddBoost(int index, bool use, bool showTip) {
    BoostInfo* info = GetInfo(index);
    if (!info) return;
    info->Add(showTip);
    // The charge is added first because Use refuses a count above what is held.
    if (use) info->Use(1);
}

BoostInfo* BoostMgr::GetInfo(int index) {
    for (auto& info : infoList) {
        if (info->index == index) return info.get();
    }
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) {
    for (auto& timer : timerList) {
        if (timer->type == type) return timer.get();
    }
    return nullptr;
}

// One entry per type even when two types share a multiple, so no boost time is lost.
BoostTimeList BoostMgr::GetUseTimeDic() const {
    BoostTimeList list;
    for (const auto& timer : timerList) {
        // An end stamp of 1600 with a last stamp of 1000 leaves 600 seconds; a run that had ended
        // by the last stamp is left out.
        if (timer->LastTime() == 0 || timer->TotalTime() <= timer->LastTime()) continue;
        list.push_back({timer->multiple, timer->TotalTime() - timer->LastTime()});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const BoostTimeEntry& a, const BoostTimeEntry& b) { return a.seconds < b.seconds; });
    return list;
}

// General format with at most 7 significant digits, so a sum like 1.1 + 2.2 reads x3.3.
std::string BoostMgr::GetBoostMulDes() const {
    if (TotalMul <= 1) return "";
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(TotalMul));
    return std::string("x") + digits;
}
