#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/RequestType.h"
#include "ads/SDKBundleSettings.h"
#include "frame/Singleton.h"

// The game's door to analytics: design events with colon-separated names, the advert events
// and the social network's app events, and the bundle's settings. Events go to the analytics
// service of the platform (kinds "design", "ad" and "app").
class SDKBundle : public Singleton<SDKBundle> {
public:
    static constexpr int maxEventCount = 4;

    // Loaded on first use; null when the resource is missing (adverts and credentials are off).
    static const SDKBundleSettings* SDKSettings();

    // "production:{world}:{floor}", sent on every successful floor upgrade.
    static void GameProductionEvent(int worldID, int index);
    // eventName, then ":" and each value's text in order.
    static void TrackCustomEvent(std::string_view eventName, const std::vector<std::string>& values);
    template <typename... V>
    static void TrackCustomEvent(std::string_view eventName, const V&... values) {
        TrackCustomEvent(eventName, std::vector<std::string>{ValueText(values)...});
    }
    // A social app event; held back, in order, until the app-event service has started.
    static void TrackFaceBookCustomEvent(std::string_view eventName);
    // The analytics service's advert event for an advert that opened.
    static void TrackAdShowEvent(RequestType type, std::string_view networkName, std::string_view placement);
    // Starts the analytics and app-event services; held-back app events go out now.
    static void InitAnalytics();

    static float GetInterIntervalTime();
    static std::string GetAdAppID();
    static std::string GetRewardUnitID();
    static std::string GetInterUnitID();
    static std::string GetBannerUnitID();

private:
    friend class Singleton<SDKBundle>;
    SDKBundle() = default;

    static std::string ValueText(const std::string& value) { return value; }
    static std::string ValueText(const char* value) { return value; }
    static std::string ValueText(std::integral auto value) { return std::to_string(value); }
    static void Send(std::string_view kind, std::string_view name);
    static const SDKPlatformKeys* Keys();

    bool settingsLoaded_ = false;
    std::optional<SDKBundleSettings> settings_;
    bool appEventsStarted_ = false;
    std::vector<std::string> heldAppEvents_;
};
