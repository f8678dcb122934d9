/*
 * Decides when adverts may play and pays for them. A rewarded request passes the budget and the
 * load check, leaves its placement and callbacks in members, and goes to AdsHandler, whose hooks
 * later read those members to record, report and pay. Interstitials depend on a timer gate that
 * Update opens and ResetInterTime closes. Init must run first, since it loads the counters and
 * budget and connects the hooks.
 */
#include "ads/AdManager.h"

#include "ads/AdsHandler.h"
#include "frame/core/MessageTip.h"
#include "ads/SDKBundle.h"
#include "frame/core/CoDelegator.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/save/TimeMgr.h"
#include "frame/core/WaitSeconds.h"
#include "refdata/tables/RefLanguage.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"

namespace {

// Starting and stopping the payout go by this one name, so OnDestroy can find the routine.
constexpr const char* kPayRoutine = "AdManager.PayReward";

void Event(std::initializer_list<std::string_view> parts) { SDKBundle::TrackEvent(parts); }

std::int64_t Now() { return TimeMgr::Instance().GetTimeStamp(true); }

}  // namespace

void AdManager::OnSingletonAwake() {
    engine::Services& services = engine::Services::Get();
    if (!services.loop) return;
    loopId_ = services.loop->Add(engine::FramePhase::Ads, [this] {
        float dt = engine::Services::Get().clock->DeltaTime();
        // The loader runs first, so a close it reports resets the interstitial gate before this
        // frame's time is added.
        if (AdsHandler::Exists()) AdsHandler::Instance().Update(dt);
        Update(dt);
    });
}

void AdManager::OnDestroy() {
    engine::Services& services = engine::Services::Get();
    if (services.loop && loopId_) services.loop->Remove(loopId_);
    loopId_ = 0;
    // The waiting routine uses this object's members, so it must not resume after destruction; a
    // reward still waiting is dropped.
    if (CoDelegator::Exists()) CoDelegator::Instance().StopCoroutineEx(std::string_view(kPayRoutine));
}

void AdManager::Init() {
    if (initialized_) return;
    initialized_ = true;
    engine::Services::Get().scene->DontDestroyOnLoad(gameObject());
    m_rewardAdCount = StoredValue::Count(REWARD_AD_COUNT);
    m_intertitialAdCount = StoredValue::Count(INTERSTITIAL_AD_COUNT);
    const SDKBundleSettings* settings = SDKBundle::SDKSettings();
    budget_ = AdBudget(settings ? settings->advertBudget : std::nullopt);
    // The gate opens one whole interval after start: no interstitial greets a new session.
    curInterTime = 0;
    // The hooks are matched by position and must keep the order of the fields in
    // AdsHandler::Listener.
    AdsHandler::Instance().Init({
        [this] { OnInterClose(); },
        [this] { OnRVClose(); },
        [this] { OnRVRewardUser(); },
        [this] { OnRVFailedToShow(); },
    });
}

void AdManager::Update(float deltaTime) {
    interLogEvent.Update(deltaTime);
    rewardLogEvent.Update(deltaTime);
    // Once open, the gate stays open and time stops adding up until ResetInterTime. The log
    // throttles above run regardless.
    if (isReadyInterTime) return;
    curInterTime += deltaTime;
    if (curInterTime < SDKBundle::GetInterIntervalTime()) return;
    isReadyInterTime = true;
    curInterTime = 0;
}

bool AdManager::IsRewardADReady() const {
    return AdsHandler::Exists() && AdsHandler::Instance().IsLoaded(RequestType::Reward);
}

bool AdManager::IsInterstitialADReady() const {
    return AdsHandler::Exists() && AdsHandler::Instance().IsLoaded(RequestType::Inter);
}

// When the placement rests or nothing is loaded, neither callback is stored or called; `failed` is
// for an advert that was requested but could not be shown.
void AdManager::ShowRewardAD(const std::string& placement, Action done, Action failed) {
    Event({"ad_", placement, "_Reward_BtnClick"});
    if (RestSeconds(placement) > 0) {
        Event({"ad_", placement, "_Reward_Resting"});
        return;
    }
    if (IsRewardADReady()) {
        // Placement and callbacks are stored before Show because the hooks carry no placement of
        // their own and read it from here.
        AdName = placement;
        rewardDoneCallBack = std::move(done);
        rewardFailedCallBack = std::move(failed);
        Event({"ad_", placement, "_Reward_Showed"});
        AdsHandler::Instance().Show(RequestType::Reward, placement);
        return;
    }
    // The total event is throttled, while the placement's own event below goes out on each miss.
    if (rewardLogEvent.IsReadyLogEvent()) {
        rewardLogEvent.AddDelayTime();
        Event({"ad_Total_Reward_Not_Load"});
    }
    Event({"ad_", placement, "_Reward_Not_Load"});
}

// True means that an advert was requested, not that its reward has been earned.
bool AdManager::TryShowRewardAD(const std::string& placement, Action done) {
    std::string refusal = RewardRefusal(placement);
    if (!refusal.empty()) {
        MessageTip::Show(refusal);
        return false;
    }
    ShowRewardAD(placement, std::move(done), nullptr);
    return true;
}

std::int64_t AdManager::RestSeconds(const std::string& placement) const {
    return budget_.RestSeconds(placement, Now());
}

// The budget is asked before the loader, so a resting placement shows its remaining time even when
// no advert is loaded.
std::string AdManager::RewardRefusal(const std::string& placement) const {
    if (std::int64_t rest = RestSeconds(placement); rest > 0)
        return RefLanguage::GetValueParam("Resting, back in {0}", {AdBudget::ClockText(rest)});
    if (!IsRewardADReady()) return AD_NOT_READY_TIP;
    return {};
}

void AdManager::ShowInterstitialAD() {
    if (!isReadyInterTime) return;
    if (IsInterstitialADReady()) {
        AdsHandler::Instance().Show(RequestType::Inter);
        // Counted when requested, not when closed. The gate shuts here and is reset again by
        // OnInterClose, so the next interval runs from the close.
        SetInterstitialAdCount(StoredValue::Increment(m_intertitialAdCount));
        ResetInterTime();
        return;
    }
    if (!interLogEvent.IsReadyLogEvent()) return;
    interLogEvent.AddDelayTime();
    Event({"ad_Total_Interstitial_Not_Load"});
}

void AdManager::ResetInterTime() {
    curInterTime = 0;
    isReadyInterTime = false;
}

void AdManager::SetRewardAdCount(int value) {
    m_rewardAdCount = value;
    LogAdCount("Reward", value);
    LocalSave::SetInt(REWARD_AD_COUNT, value);
}

void AdManager::SetInterstitialAdCount(int value) {
    m_intertitialAdCount = value;
    LogAdCount("Interstitial", value);
    LocalSave::SetInt(INTERSTITIAL_AD_COUNT, value);
}

void AdManager::LogAdCount(const std::string& name, int count) {
    // Only an exact match reports: a Reward count of 5 sends "ad_Reward_Count_5", and 6 sends
    // nothing.
    for (int milestone : adCountList) {
        if (milestone == count) {
            milestoneName_.assign("ad_").append(name).append("_Count_").append(std::to_string(count));
            SDKBundle::TrackFaceBookCustomEvent(milestoneName_);
        }
    }
}

void AdManager::OnInterClose() { ResetInterTime(); }

void AdManager::OnRVRewardUser() {
    SetRewardAdCount(StoredValue::Increment(m_rewardAdCount));
    // The budget and the event both need AdName, so it is cleared only after them.
    budget_.Record(AdName, Now());
    Event({"ad_", AdName, "_Reward_Done"});
    AdName.clear();
    CoDelegator::Instance().Coroutine(Co_PayReward(), kPayRoutine);
}

// The reward lands on a later frame, once the advert has handed control back.
Routine AdManager::Co_PayReward() {
    co_await WaitSeconds{delayRewardTime};
    if (rewardDoneCallBack) {
        // The callback is moved out and the member emptied before the call, so a callback that
        // requests another advert can store its own without it being wiped afterwards.
        Action done = std::move(rewardDoneCallBack);
        rewardDoneCallBack = nullptr;
        done();
    }
    // A rewarded advert also restarts the interstitial interval, so no interstitial follows
    // straight after it.
    ResetInterTime();
}

void AdManager::OnRVFailedToShow() {
    Event({"ad_", AdName, "_Reward_FailedShow"});
    if (!rewardFailedCallBack) return;
    Action failed = std::move(rewardFailedCallBack);
    rewardFailedCallBack = nullptr;
    failed();
}
