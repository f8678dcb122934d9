#include "economy/OfflineMgr.h"

#include <algorithm>

#include "economy/BonusChannels.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "frame/save/TimeMgr.h"
#include "frame/core/UiPort.h"
#include "frame/text/NumberUtil.h"
#include "platform/core/Log.h"

void OfflineMgr::Init() {
    m_offlineDate = StoredValue::Stamp(OFFLINE_DATE_KEY);
    hasInit = true;
    InitMsg();
}

// The autosave keeps the stamp fresh, so a crash loses at most one save interval of
// offline time instead of paying for the whole session as time away.
void OfflineMgr::InitMsg() { subscriptions_.Add(SendType::SaveGame, this, &OfflineMgr::OnSaveGame); }

void OfflineMgr::ClearMsg() { subscriptions_.Clear(); }

void OfflineMgr::SetOfflineDate(std::int64_t value) {
    m_offlineDate = value;
    LocalSave::SetTimeStamp(OFFLINE_DATE_KEY, value);
}

std::int64_t OfflineMgr::CountOffTime() const {
    std::int64_t away = m_offlineDate == 0 ? 0 : Now() - m_offlineDate;
    float capSeconds =
        static_cast<float>(maxOffTime) + 60.0f * BonusChannels::GetTypeAddition(CEOSkillType::AwayTime);
    return std::min(away, std::max<std::int64_t>(0, NumberUtil::SaturatingCast<std::int64_t>(capSeconds)));
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    paused_ = pause;
    if (pause) {
        SetOfflineDate(Now());
        return;
    }
    std::int64_t t = CountOffTime();
    engine::Log::Info("OffTime :" + std::to_string(t));
    SetOfflineDate(Now());
    lastOffTime_ = t;
    Send::SendMsg(SendType::OfflineTimeGain, t);
    if (t >= showWindowTime) UiPort::OpenWindow("OfflineWindow");
}

// While the app is away the stamp stays at the moment it left.
void OfflineMgr::OnSaveGame(const MsgArgs&) {
    if (hasInit && !paused_) SetOfflineDate(Now());
}

float OfflineMgr::GetOffTimeRewardMul() const {
    return rewardMul * (1.0f + BonusChannels::GetTypeAddition(CEOSkillType::AwayProfit));
}

// The boost timers ran side by side from the same save: each boosted segment lasts the
// difference to the previous (shorter) boost, at the sum of the multiples still running.
double OfflineMgr::CountBoostReward(double income, std::int64_t time) const {
    BoostTimeList boosts = BonusChannels::GetUseTimeDic();
    if (boosts.empty()) return static_cast<double>(time) * income;
    double reward = 0;
    std::int64_t r = time;
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < boosts.size(); ++i) {
        double multiples = 0;
        for (std::size_t j = i; j < boosts.size(); ++j) multiples += boosts[j].multiple;
        std::int64_t segment = std::max<std::int64_t>(boosts[i].seconds - previous, 0);
        auto rest = static_cast<std::int64_t>(std::max(0.0f, static_cast<float>(r - segment)));
        if (rest < 1) return reward + multiples * income * static_cast<double>(r);
        reward += multiples * income * static_cast<double>(segment);
        previous = boosts[i].seconds;
        r = rest;
    }
    if (r >= 1) reward += income * static_cast<double>(r);
    return reward;
}

std::int64_t OfflineMgr::Now() { return TimeMgr::Instance().GetTimeStamp(true); }
