/*
 * Checks how the bundle's settings are read, overridden from the environment and used in a booted
 * world, both with the shipped resources and with none. A bad field falls back to its default,
 * whereas text that is not a JSON object yields no settings at all. Without settings the game runs
 * on with no adverts, and analytics and the interstitial interval keep working.
 */
#include <stdlib.h>

#include <filesystem>

#include "AdsWorld.h"
#include "ads/SDKBundle.h"
#include "ads/SDKBundleSettings.h"
#include "frame/core/IMessageTipPort.h"
#include "frame/core/MessageTip.h"

namespace {

TEST(SDKBundleSettingsTest, ReadsTheResourceFieldsAndKeepsDefaultsForWrongTypes) {
    // Two fields have the wrong type: the interval stays at 15 and the app id stays empty, while
    // their valid neighbours are still read.
    auto s = SDKBundleSettings::Parse(
        R"({"enableFPS": true, "interstitialIntervalTime": "soon", "android": {"rewardUnitId": "r1", "adAppId": 7}})");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->enableFPS);
    EXPECT_FLOAT_EQ(s->interstitialIntervalTime, 15);
    EXPECT_EQ(s->android.rewardUnitId, "r1");
    EXPECT_EQ(s->android.adAppId, "");
    EXPECT_FALSE(SDKBundleSettings::Parse("[1, 2]"));
    EXPECT_FALSE(SDKBundleSettings::Parse("{broken"));
}

TEST(SDKBundleSettingsTest, EnvironmentOverridesTheResource) {
    auto s = SDKBundleSettings::Parse(R"({"android": {"rewardUnitId": "r1", "interstitialUnitId": "i1"}})");
    ASSERT_TRUE(s);
    setenv("BARNSTACK_AD_REWARD_UNIT_ID", "from-env", 1);
    s->ApplyEnvironment();
    // The environment belongs to the whole process, so the variable is removed at once to keep it
    // from later tests.
    unsetenv("BARNSTACK_AD_REWARD_UNIT_ID");
    EXPECT_EQ(s->Keys().rewardUnitId, "from-env");
    EXPECT_EQ(s->Keys().interstitialUnitId, "i1");
}

class ShippedSettingsTest : public AdsWorld {};

TEST_F(ShippedSettingsTest, CredentialsReachTheServicesButNeverTheLog) {
    Boot();
    // Waits for a loaded advert, so the log is searched after the keys have been put to use.
    Until([&] { return RewardReady(); });
    const SDKBundleSettings* s = SDKBundle::SDKSettings();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->Keys().rewardUnitId.empty());
    for (const std::string& secret :
         {s->Keys().analyticsGameKey, s->Keys().analyticsSecretKey, s->Keys().adAppId, s->Keys().rewardUnitId,
          s->Keys().interstitialUnitId, s->socialAppId}) {
        // An empty text is found in any log line, so the search below would mean nothing for a
        // blank credential.
        ASSERT_FALSE(secret.empty());
        EXPECT_FALSE(Logged(secret)) << "a credential reached the log";
    }
}

// Resources without the bundle's settings.
class MissingSettingsTest : public AdsWorld {
protected:
    // The temporary directory stands for a resource folder that lacks the settings file.
    MissingSettingsTest() : AdsWorld(std::filesystem::temp_directory_path().string()) {}
};

struct Tips : IMessageTipPort {
    void ShowTip(const std::string& text) override { last = text; }
    std::string last;
};

TEST_F(MissingSettingsTest, GameGoesOnWithoutAdverts) {
    AdManager& ads = Boot();
    EXPECT_TRUE(Logged("Can't find OrvSDKBundle Settings file."));
    Seconds(20);
    EXPECT_FALSE(ads.IsRewardADReady());
    EXPECT_TRUE(ads.isReadyInterTime);  // the default interval of 15 s still runs
    Tips tips;
    MessageTip::Set(&tips);
    // The reward callback fails the test if it is ever called.
    EXPECT_FALSE(ads.TryShowRewardAD("Offline", [] { FAIL(); }));
    MessageTip::Set(nullptr);
    EXPECT_EQ(tips.last, "Please wait, AD not ready");
    EXPECT_EQ(Count("minutes_thousand:0"), 1);  // analytics still work
}

}  // namespace
