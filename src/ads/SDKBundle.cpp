/*
 * Turns game happenings into named analytics events and answers questions about advert
 * identifiers. Names are built with ":" between their pieces and go through Send, which checks the
 * player's analytics setting before the service sees anything. Social app events wait in a list
 * until InitAnalytics has run. The identifier getters read one settings object that is loaded on
 * first use and kept.
 */
#include "ads/SDKBundle.h"

#include "frame/save/SettingsMgr.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

// The flag is set before the load, so the first call decides: a missing resource or resources
// service stays null until UseSettings is called, and the load is not repeated.
const SDKBundleSettings* SDKBundle::SDKSettings() {
    SDKBundle& self = Instance();
    if (!self.settingsLoaded_) {
        self.settingsLoaded_ = true;
        if (engine::Resources* resources = engine::Services::Get().resources)
            self.settings_ = SDKBundleSettings::Load(*resources);
    }
    return self.settings_ ? &*self.settings_ : nullptr;
}

// Passing nullopt also counts as loaded, so SDKSettings then returns null without reading the
// resource.
void SDKBundle::UseSettings(std::optional<SDKBundleSettings> settings) {
    SDKBundle& self = Instance();
    self.settingsLoaded_ = true;
    self.settings_ = std::move(settings);
}

void SDKBundle::GameProductionEvent(int worldID, int index) {
    TrackCustomEvent("production", worldID, index);
}

void SDKBundle::TooManyValues() {
    engine::Log::Error("[Event Error] More than  " + std::to_string(maxEventCount) +
                       " events count, please use other methods!");
}

// One buffer shared by TrackEvent and the template TrackCustomEvent; each call overwrites the name
// left by the one before.
std::string& SDKBundle::EventName() {
    static std::string name;
    return name;
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, const std::vector<std::string>& values) {
    // Too many values are only logged; the event still goes out with all of them. "production"
    // with 1 and 3 becomes "production:1:3".
    if (values.size() > static_cast<std::size_t>(maxEventCount)) TooManyValues();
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

void SDKBundle::TrackEvent(std::initializer_list<std::string_view> parts) {
    std::string& name = EventName();
    name.clear();
    for (std::string_view part : parts) name += part;
    Send("design", name);
}

void SDKBundle::TrackAdShowEvent(RequestType type, std::string_view networkName, std::string_view placement) {
    static std::string name;  // its own buffer: the placement may be an event name being built
    name.assign("show:").append(type == RequestType::Reward ? "RewardedVideo" : "Interstitial");
    name.append(":").append(networkName).append(":").append(placement);
    Send("ad", name);
}

void SDKBundle::InitAnalytics() {
    SDKBundle& self = Instance();
    if (self.appEventsStarted_) return;
    self.appEventsStarted_ = true;
    // Send reads the player's setting now, not when the event was raised, so with analytics off
    // the held events are dropped.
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
namespace {
// Lives as long as the program because the getters return references; a temporary would dangle.
const std::string kNoUnit;
}  // namespace

const std::string& SDKBundle::GetRewardUnitID() { return Keys() ? Keys()->rewardUnitId : kNoUnit; }
const std::string& SDKBundle::GetInterUnitID() { return Keys() ? Keys()->interstitialUnitId : kNoUnit; }
const std::string& SDKBundle::GetBannerUnitID() { return Keys() ? Keys()->bannerUnitId : kNoUnit; }
