/*
 * Reads the advert settings from JSON text and then lays environment variables over them. Load
 * fetches the text, Parse fills a settings object field by field, and ApplyEnvironment runs last
 * so that its values win. Text that is not an object gives no settings at all, while a single bad
 * field only keeps its default.
 */
#include "ads/SDKBundleSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/scene/Resources.h"

namespace {

using nlohmann::json;

// Declared without a general body, so Read works only for the types specialised below; a new field
// type needs its own specialisation.
template <typename T>
bool Matches(const json& value);
template <>
bool Matches<bool>(const json& value) {
    return value.is_boolean();
}
template <>
bool Matches<float>(const json& value) {
    // Accepts whole numbers too, so both 15 and 15.0 are valid for a float field.
    return value.is_number();
}
template <>
bool Matches<std::string>(const json& value) {
    return value.is_string();
}

template <typename T>
void Read(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    // An absent key is normal and keeps the default without a log line.
    if (it == j.end()) return;
    if (Matches<T>(*it)) {
        out = it->get<T>();
        return;
    }
    // Logs the key's name but not its value, since the value may be a credential.
    engine::Log::Error(std::string("SDKBundle/Settings: ") + key + " has the wrong type; default kept");
}

void ReadKeys(const json& j, const char* key, SDKPlatformKeys& keys) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_object()) {
        engine::Log::Error(std::string("SDKBundle/Settings: ") + key + " is not an object; left empty");
        return;
    }
    Read(*it, "analyticsGameKey", keys.analyticsGameKey);
    Read(*it, "analyticsSecretKey", keys.analyticsSecretKey);
    Read(*it, "adAppId", keys.adAppId);
    Read(*it, "rewardUnitId", keys.rewardUnitId);
    Read(*it, "interstitialUnitId", keys.interstitialUnitId);
    Read(*it, "bannerUnitId", keys.bannerUnitId);
}

void Override(const char* name, std::string& value) {
    // A variable that is set but empty still replaces the value with empty text; only an unset one
    // leaves it alone.
    if (const char* env = std::getenv(name)) value = env;
}

}  // namespace

std::optional<SDKBundleSettings> SDKBundleSettings::Load(engine::Resources& resources) {
    std::optional<std::string> text = resources.LoadText(RESOURCE);
    // Without the resource the environment is not consulted, so variables alone cannot supply
    // settings.
    if (!text) return std::nullopt;
    std::optional<SDKBundleSettings> settings = Parse(*text);
    if (settings) settings->ApplyEnvironment();
    return settings;
}

std::optional<SDKBundleSettings> SDKBundleSettings::Parse(const std::string& text) {
    // The false argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("SDKBundle/Settings is not a JSON object");
        return std::nullopt;
    }
    SDKBundleSettings s;
    Read(j, "enableFPS", s.enableFPS);
    Read(j, "interstitialIntervalTime", s.interstitialIntervalTime);
    Read(j, "socialAppId", s.socialAppId);
    ReadKeys(j, "android", s.android);
    ReadKeys(j, "ios", s.ios);
    if (auto budget = j.find("advertBudget"); budget != j.end())
        s.advertBudget = AdBudgetSettings::Read(*budget);
    return s;
}

#if defined(__APPLE__)
const SDKPlatformKeys& SDKBundleSettings::Keys() const { return ios; }
SDKPlatformKeys& SDKBundleSettings::MutableKeys() { return ios; }
#else
const SDKPlatformKeys& SDKBundleSettings::Keys() const { return android; }
SDKPlatformKeys& SDKBundleSettings::MutableKeys() { return android; }
#endif

void SDKBundleSettings::ApplyEnvironment() {
    // Changes only the key set chosen by the build's platform; socialAppId below is shared by
    // both.
    SDKPlatformKeys& keys = MutableKeys();
    Override("BARNSTACK_AD_ANALYTICS_GAME_KEY", keys.analyticsGameKey);
    Override("BARNSTACK_AD_ANALYTICS_SECRET_KEY", keys.analyticsSecretKey);
    Override("BARNSTACK_AD_APP_ID", keys.adAppId);
    Override("BARNSTACK_AD_REWARD_UNIT_ID", keys.rewardUnitId);
    Override("BARNSTACK_AD_INTERSTITIAL_UNIT_ID", keys.interstitialUnitId);
    Override("BARNSTACK_AD_BANNER_UNIT_ID", keys.bannerUnitId);
    Override("BARNSTACK_AD_SOCIAL_APP_ID", socialAppId);
}
