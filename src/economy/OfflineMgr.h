#pragma once

#include <cstdint>
#include <string>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "frame/save/SaveKey.h"

class MsgArgs;

// Earnings for the time the app was away: one stored stamp, driven by focus changes and the
// autosave, a capped count of the seconds away, and the offer of the offline window.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    static constexpr std::string_view OFFLINE_DATE_KEY = SaveKey::kOfflineDate;
    void Init();
    void Clear() {}
    void InitMsg();
    void ClearMsg();

    std::int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(std::int64_t value);

    // Seconds away since the stored stamp, capped; negative when the clock moved back.
    std::int64_t CountOffTime() const;
    // True when the app loses focus or quits, false when it regains focus or play starts.
    void OnPause(bool pause);
    float GetOffTimeRewardMul() const;
    // Offline coin for `income` per second over `time` seconds with the boosts that ran.
    double CountBoostReward(double income, std::int64_t time) const;
    // Seconds counted at the last regain of focus; the offline window reads it for its offer.
    std::int64_t LastOffTime() const { return lastOffTime_; }

    bool hasInit = false;
    int maxOffTime = 300;
    int showWindowTime = 60;
    float rewardMul = 0.1f;

private:
    friend class Singleton<OfflineMgr>;
    OfflineMgr() = default;

    void OnSaveGame(const MsgArgs& objs);
    static std::int64_t Now();

    std::int64_t m_offlineDate = 0;
    std::int64_t lastOffTime_ = 0;
    bool paused_ = false;

    BusSubscriptions subscriptions_;
};
