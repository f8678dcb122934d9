#pragma once

#include <optional>
#include <string>

#include "ads/AdBudgetSettings.h"

namespace engine {
class Resources;
}

// The credentials and identifiers of one phone platform.
struct SDKPlatformKeys {
    std::string analyticsGameKey;
    std::string analyticsSecretKey;
    std::string adAppId;
    std::string rewardUnitId;
    std::string interstitialUnitId;
    std::string bannerUnitId;
};

// The bundle's settings resource "SDKBundle/Settings". Credentials are secrets: they are read
// here and handed to the services, never logged or shown. Environment variables BARNSTACK_AD_*
// override the resource's values for the running platform.
class SDKBundleSettings {
public:
    static constexpr const char* RESOURCE = "SDKBundle/Settings";
    static constexpr float DEFAULT_INTER_INTERVAL = 15.0f;

    // None when the resource is missing or is not a settings object (the reason is logged).
    static std::optional<SDKBundleSettings> Load(engine::Resources& resources);
    // The resource's text; a field of the wrong type keeps its default (logged by name only).
    static std::optional<SDKBundleSettings> Parse(const std::string& text);

    // The keys of the platform the game runs on.
    const SDKPlatformKeys& Keys() const;
    void ApplyEnvironment();

    bool enableFPS = false;
    float interstitialIntervalTime = DEFAULT_INTER_INTERVAL;
    std::string socialAppId;
    SDKPlatformKeys android;
    SDKPlatformKeys ios;
    // None: rewarded adverts are unlimited.
    std::optional<AdBudgetSettings> advertBudget;

private:
    SDKPlatformKeys& MutableKeys();
};
