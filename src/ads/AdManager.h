#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdBudget.h"
#include "ads/WaitLogEvent.h"
#include "frame/core/Routine.h"
#include "frame/core/SingletonComponent.h"
#include "frame/save/SaveKey.h"

// The one door to adverts. It adds what the game relies on: a minimum interval between
// interstitials, the reward paid a moment after the advert hands control back, the stored
// counters of adverts watched with their milestones, and an analytics event for every step.
class AdManager : public SingletonComponent<AdManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* AD_NOT_READY_TIP = "Please wait, AD not ready";
    static constexpr std::string_view REWARD_AD_COUNT = SaveKey::kRewardAdCount;
    static constexpr std::string_view INTERSTITIAL_AD_COUNT = SaveKey::kInterstitialAdCount;
    const std::vector<int> adCountList{1, 5, 10, 15, 20};

    AdManager() = default;
    // A copy is a new facade with nothing pending.
    AdManager(const AdManager&) : SingletonComponent<AdManager>() {}
    AdManager& operator=(const AdManager&) = delete;

    void Init();
    void OnDestroy() override;
    // Per frame: the two throttles and the interstitial gate.
    void Update(float deltaTime);

    bool IsRewardADReady() const;
    bool IsInterstitialADReady() const;
    void ShowRewardAD(const std::string& placement, Action done, Action failed);
    // What every advert button does: the refusal's tip when the placement rests or no rewarded
    // advert is loaded (false, nothing changes), else the advert with `done` as its reward.
    bool TryShowRewardAD(const std::string& placement, Action done);
    // Seconds until the placement's adverts come back from their rest; 0 when offered now.
    std::int64_t RestSeconds(const std::string& placement) const;
    // Why the placement's advert button would play nothing ("Resting, back in 4:59" or
    // "Please wait, AD not ready"); empty when it would play.
    std::string RewardRefusal(const std::string& placement) const;
    const AdBudget& Budget() const { return budget_; }
    void ShowInterstitialAD();
    void ResetInterTime();

    int RewardAdCount() const { return m_rewardAdCount; }
    void SetRewardAdCount(int value);
    int InterstitialAdCount() const { return m_intertitialAdCount; }
    void SetInterstitialAdCount(int value);
    void LogAdCount(const std::string& name, int count);

    void OnInterClose();
    void OnRVRewardUser();
    void OnRVFailedToShow();
    void OnRVClose() {}

    float curInterTime = 0;
    std::string AdName;  // empty: no rewarded advert showing
    bool isReadyInterTime = false;
    Action rewardDoneCallBack;
    Action rewardFailedCallBack;
    const float delayRewardTime = 0.1f;
    WaitLogEvent interLogEvent{RequestType::Inter};
    WaitLogEvent rewardLogEvent{RequestType::Reward};

protected:
    void OnSingletonAwake() override;

private:
    Routine Co_PayReward();

    AdBudget budget_;
    std::string milestoneName_;  // reused by every milestone event
    int m_rewardAdCount = 0;
    int m_intertitialAdCount = 0;
    bool initialized_ = false;
    int loopId_ = 0;
};
