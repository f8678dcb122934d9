#pragma once

#include <charconv>
#include <initializer_list>
#include <concepts>
#include <type_traits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/RequestType.h"
#include "ads/SDKBundleSettings.h"
#include "frame/core/Singleton.h"

// The game's door to analytics: design events with colon-separated names, the advert events
// and the social network's app events, and the bundle's settings. Events go to the analytics
// service of the platform (kinds "design", "ad" and "app").
class SDKBundle : public Singleton<SDKBundle> {
public:
    static constexpr int maxEventCount = 4;

    // Loaded on first use; null when the resource is missing (adverts and credentials are off).
    static const SDKBundleSettings* SDKSettings();
    // Settings of the caller's own instead of the resource (tests of rules the shipped ones change).
    static void UseSettings(std::optional<SDKBundleSettings> settings);

    // "production:{world}:{floor}", sent on every successful floor upgrade.
    static void GameProductionEvent(int worldID, int index);
    // eventName, then ":" and each value's text in order.
    static void TrackCustomEvent(std::string_view eventName, const std::vector<std::string>& values);
    // A design event named by its parts put together, without values.
    static void TrackEvent(std::initializer_list<std::string_view> parts);
    // The same from the values themselves, written into one reused buffer.
    template <typename... V>
    static void TrackCustomEvent(std::string_view eventName, const V&... values) {
        if (sizeof...(V) > static_cast<std::size_t>(maxEventCount)) TooManyValues();
        std::string& name = EventName();
        name.assign(eventName);
        ((name += ':', AppendValue(name, values)), ...);
        Send("design", name);
    }
    // A social app event; held back, in order, until the app-event service has started.
    static void TrackFaceBookCustomEvent(std::string_view eventName);
    // The analytics service's advert event for an advert that opened.
    static void TrackAdShowEvent(RequestType type, std::string_view networkName, std::string_view placement);
    // Starts the analytics and app-event services; held-back app events go out now.
    static void InitAnalytics();

    static float GetInterIntervalTime();
    static std::string GetAdAppID();
    // Empty without settings.
    static const std::string& GetRewardUnitID();
    static const std::string& GetInterUnitID();
    static const std::string& GetBannerUnitID();

private:
    friend class Singleton<SDKBundle>;
    SDKBundle() = default;

    static void AppendValue(std::string& out, std::string_view value) { out += value; }
    static void AppendValue(std::string& out, std::integral auto value) {
        char text[24];
        auto end = std::is_signed_v<decltype(value)>
                       ? std::to_chars(text, text + sizeof text, static_cast<long long>(value)).ptr
                       : std::to_chars(text, text + sizeof text, static_cast<unsigned long long>(value)).ptr;
        out.append(text, end);
    }
    static std::string& EventName();
    static void TooManyValues();
    static void Send(std::string_view kind, std::string_view name);
    static const SDKPlatformKeys* Keys();

    bool settingsLoaded_ = false;
    std::optional<SDKBundleSettings> settings_;
    bool appEventsStarted_ = false;
    std::vector<std::string> heldAppEvents_;
};
