#include "ads/SDKBundle.h"

#include "frame/SettingsMgr.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

const SDKBundleSettings* SDKBundle::SDKSettings() {
    SDKBundle& self = Instance();
    if (!self.settingsLoaded_) {
        self.settingsLoaded_ = true;
        if (engine::Resources* resources = engine::Services::Get().resources)
            self.settings_ = SDKBundleSettings::Load(*resources);
    }
    return self.settings_ ? &*self.settings_ : nullptr;
}

void SDKBundle::GameProductionEvent(int worldID, int index) { TrackCustomEvent("production", worldID, index); }

void SDKBundle::TrackCustomEvent(std::string_view eventName, const std::vector<std::string>& values) {
    if (values.size() > static_cast<std::size_t>(maxEventCount))
        engine::Log::Error("[Event Error] More than  " + std::to_string(maxEventCount) +
                           " events count, please use other methods!");
    std::string name(eventName);
    for (const std::string& v : values) name += ":" + v;
    Send("design", name);
}

void SDKBundle::TrackFaceBookCustomEvent(std::string_view eventName) {
    SDKBundle& self = Instance();
    if (!self.appEventsStarted_) {
        self.heldAppEvents_.emplace_back(eventName);
        return;
    }
    Send("app", eventName);
}

void SDKBundle::TrackAdShowEvent(RequestType type, std::string_view networkName, std::string_view placement) {
    std::string kind = type == RequestType::Reward ? "RewardedVideo" : "Interstitial";
    Send("ad", "show:" + kind + ":" + std::string(networkName) + ":" + std::string(placement));
}

void SDKBundle::InitAnalytics() {
    SDKBundle& self = Instance();
    if (self.appEventsStarted_) return;
    self.appEventsStarted_ = true;
    for (const std::string& name : self.heldAppEvents_) Send("app", name);
    self.heldAppEvents_.clear();
}

void SDKBundle::Send(std::string_view kind, std::string_view name) {
    if (!SettingsMgr::Instance().AnalyticsOn()) return;  // the player said no
    if (engine::IAnalytics* analytics = engine::Services::Get().analytics) analytics->Record(kind, name);
}

const SDKPlatformKeys* SDKBundle::Keys() {
    const SDKBundleSettings* settings = SDKSettings();
    return settings ? &settings->Keys() : nullptr;
}

float SDKBundle::GetInterIntervalTime() {
    const SDKBundleSettings* settings = SDKSettings();
    return settings ? settings->interstitialIntervalTime : SDKBundleSettings::DEFAULT_INTER_INTERVAL;
}

std::string SDKBundle::GetAdAppID() { return Keys() ? Keys()->adAppId : std::string(); }
std::string SDKBundle::GetRewardUnitID() { return Keys() ? Keys()->rewardUnitId : std::string(); }
std::string SDKBundle::GetInterUnitID() { return Keys() ? Keys()->interstitialUnitId : std::string(); }
std::string SDKBundle::GetBannerUnitID() { return Keys() ? Keys()->bannerUnitId : std::string(); }
