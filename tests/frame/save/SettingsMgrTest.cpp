/*
 * Checks the music and vibration switches of SettingsMgr: Init reads them from the store, the
 * setters write them back, and PlayVibrate obeys the vibration switch. The fixture replaces the
 * store and haptics services with recording or in-memory ones and listens to the log, so the
 * effects can be read afterwards.
 */
#include "frame/FrameWorld.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SettingsMgr.h"
#include "platform/core/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/core/RingLogSink.h"
#include "platform/headless/RecordingHaptics.h"

using namespace engine;

namespace {

class SettingsMgrTest : public FrameWorld {
protected:
    SettingsMgrTest() {
        Services::Get().store = &store;
        Services::Get().haptics = &haptics;
        Log::AddSink(&logs);
    }
    // The log must let go of the sink before the member is destroyed.
    ~SettingsMgrTest() override { Log::RemoveSink(&logs); }

    MemorySettingsStore store;
    RecordingHaptics haptics;
    RingLogSink logs;
};

TEST_F(SettingsMgrTest, SwitchesAreOnUnlessStoredOff) {
    SettingsMgr::Instance().Init();
    EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
    EXPECT_TRUE(SettingsMgr::Instance().OpenVirate());
    store.SetInt("OpenVirate", 0);
    store.SetInt("OpenMusic", 0);
    // Init is called again so that the manager takes up the values written straight to the store.
    SettingsMgr::Instance().Init();
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(SettingsMgr::Instance().OpenVirate());
}

TEST_F(SettingsMgrTest, SettersStoreAtOnce) {
    SettingsMgr& mgr = SettingsMgr::Instance();
    mgr.Init();
    mgr.SetOpenMusic(false);
    mgr.SetOpenVirate(false);
    // Each default here is the opposite of the expected value, so a setter that stored nothing
    // would be noticed.
    EXPECT_FALSE(LocalSave::GetBool("OpenMusic", true));
    EXPECT_FALSE(LocalSave::GetBool("OpenVirate", true));
    mgr.SetOpenVirate(true);
    EXPECT_TRUE(LocalSave::GetBool("OpenVirate", false));
}

TEST_F(SettingsMgrTest, VibratesAndLogsOnlyWhileSwitchedOn) {
    SettingsMgr& mgr = SettingsMgr::Instance();
    mgr.Init();
    mgr.PlayVibrate(HapticTypes::LightImpact);
    EXPECT_EQ(haptics.Played(), (std::vector<HapticTypes>{HapticTypes::LightImpact}));
    EXPECT_TRUE(logs.Contains("PlayVibrate", LogLevel::Info));

    // Both records are emptied so that the checks below speak for the switched-off call alone.
    // Init runs after this as well and must not log either.
    haptics.Clear();
    logs.Clear();
    store.SetInt("OpenVirate", 0);
    mgr.Init();
    mgr.PlayVibrate(HapticTypes::LightImpact);
    EXPECT_TRUE(haptics.Played().empty());
    EXPECT_TRUE(logs.Lines().empty());
}

}  // namespace
