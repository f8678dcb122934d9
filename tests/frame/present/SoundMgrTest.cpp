/*
 * Checks SoundMgr from outside, through the calls that reach a recording audio output and the
 * lines it logs. The fixture writes small WAV files to a temporary folder and puts its audio and
 * resources into Services, and each test then wakes the manager with its first Instance call.
 * Music runs on looping players and replaces what was playing, while effects are one-shots on a
 * player of their own, with a short guard against repeats. Volumes come from the player's
 * settings, at waking and at each change.
 */
#include <string>
#include <vector>

#include "frame/FrameWorld.h"
#include "frame/save/SettingsMgr.h"
#include "frame/present/SoundMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/core/RingLogSink.h"
#include "platform/StoreTempDir.h"
#include "platform/headless/RecordingAudio.h"
#include "support/WavFile.h"

using namespace engine;

namespace {

class SoundMgrTest : public FrameWorld {
protected:
    SoundMgrTest() {
        std::filesystem::create_directories(dir.Path() / "Sound");
        // The number is the clip's length in seconds; the music tests read 12.5 back through
        // GetMusicLength.
        StoreTempDir::Write(dir.File("Sound/bgm.wav"), WavFile(12.5));
        StoreTempDir::Write(dir.File("Sound/hit.wav"), WavFile(0.3));
        // Services must be filled before the first SoundMgr::Instance(), because the manager looks
        // for its audio output when it wakes.
        Services::Get().audio = &audio;
        Services::Get().resources = &resources;
        Log::AddSink(&logs);
    }
    // The sink is a member of the fixture, so it has to leave the log before it is destroyed.
    ~SoundMgrTest() override { Log::RemoveSink(&logs); }

    std::vector<std::string> OneShots() const {
        std::vector<std::string> names;
        for (const AudioCall& c : audio.CallsOf("playOneShot")) names.push_back(c.clip);
        return names;
    }

    // Declared ahead of resources, which takes its path while being constructed; members are built
    // in the order of their declaration.
    StoreTempDir dir;
    Resources resources{dir.Path()};
    RecordingAudio audio;
    RingLogSink logs;
};

TEST_F(SoundMgrTest, MakesALoopingMusicPlayerAndAnEffectPlayerAsChildren) {
    SoundMgr& mgr = SoundMgr::Instance();
    GameObject* music = mgr.gameObject()->Find("musicBg");
    GameObject* sound = mgr.gameObject()->Find("soundGo");
    ASSERT_TRUE(music && sound);
    EXPECT_EQ(music->GetComponent<AudioSource>(), mgr.BgSource());
    EXPECT_EQ(sound->GetComponent<AudioSource>(), mgr.SoundSource());
    EXPECT_TRUE(mgr.BgSource()->Loop());
    EXPECT_FALSE(mgr.SoundSource()->Loop());
    // The third player, musicFade, is there so that two pieces can sound at once during a
    // crossfade.
    EXPECT_EQ(audio.Players(), (std::vector<std::string>{"musicBg", "soundGo", "musicFade"}));
}

TEST_F(SoundMgrTest, MusicReplacesTheCurrentClipAndAMissingOneChangesNothing) {
    SoundMgr& mgr = SoundMgr::Instance();
    EXPECT_FLOAT_EQ(mgr.GetMusicLength(), 0);
    mgr.PlayMusic("bgm");
    EXPECT_FLOAT_EQ(mgr.GetMusicLength(), 12.5f);
    mgr.PlayMusic("nothing");
    EXPECT_TRUE(logs.Contains("Failed Load_Music from Sound/nothing", LogLevel::Error));
    EXPECT_FLOAT_EQ(mgr.GetMusicLength(), 12.5f);
    // One play call in all shows that the failed request neither stopped nor restarted the piece
    // that was playing.
    auto plays = audio.CallsOf("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].player, "musicBg");
    EXPECT_EQ(plays[0].clip, "Sound/bgm");
}

// The browser fetches the music after start: a piece asked for before it is there is no
// fault, and it starts once it arrives, unless another piece has been asked for since.
TEST_F(SoundMgrTest, MusicAskedForBeforeItArrivesStartsWhenItDoes) {
    SoundMgr& mgr = SoundMgr::Instance();
    // Marks the clip as on its way, which turns the missing file from a logged error into a
    // request the manager remembers.
    resources.ExpectLater("Sound/late");
    mgr.CrossfadeMusic("late");
    mgr.MusicArrived();  // not there yet: still silent
    EXPECT_TRUE(audio.CallsOf("play").empty());
    EXPECT_FALSE(logs.Contains("Failed Load_Music", LogLevel::Error));
    EXPECT_TRUE(logs.Contains("Load_Music: Sound/late has not arrived yet", LogLevel::Info));

    StoreTempDir::Write(dir.File("Sound/late.wav"), WavFile(4));
    // The order matters: the file is in place first, then the resources learn of it, and only then
    // does MusicArrived try the remembered request again.
    resources.Arrived("Sound/late");
    mgr.MusicArrived();
    mgr.MusicArrived();  // once is enough
    auto plays = audio.CallsOf("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Sound/late");
    EXPECT_FLOAT_EQ(mgr.GetMusicLength(), 4);
}

TEST_F(SoundMgrTest, ALaterPieceAskedForAfterwardsWinsOverOneStillOnItsWay) {
    SoundMgr& mgr = SoundMgr::Instance();
    resources.ExpectLater("Sound/late");
    mgr.CrossfadeMusic("late");
    mgr.CrossfadeMusic("bgm");
    StoreTempDir::Write(dir.File("Sound/late.wav"), WavFile(4));
    resources.Arrived("Sound/late");
    mgr.MusicArrived();
    auto plays = audio.CallsOf("play");
    // The request for bgm replaced the remembered one, so the late arrival finds nothing to start
    // and bgm plays on.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Sound/bgm");
}

TEST_F(SoundMgrTest, SameEffectWithinATenthOfASecondPlaysOnce) {
    SoundMgr& mgr = SoundMgr::Instance();
    mgr.PlaySound("hit");
    Frames(1, 0.05f);
    mgr.PlaySound("hit");  // 0.05 s later: dropped
    mgr.PlaySound("bgm");  // another effect is not held back
    Frames(1, 0.05f);
    // The guard counts from the last start, not from the last request. Had the call dropped at
    // 0.05 s renewed it, this one would come only 0.05 s later and be dropped too.
    mgr.PlaySound("hit");  // 0.1 s after the first start
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Sound/hit", "Sound/bgm", "Sound/hit"}));
    auto shots = audio.CallsOf("playOneShot");
    EXPECT_EQ(shots[0].player, "soundGo");
    EXPECT_FLOAT_EQ(shots[0].value, 1);
}

TEST_F(SoundMgrTest, GuardRunsOnGameTimeSoAPauseHoldsItBack) {
    SoundMgr& mgr = SoundMgr::Instance();
    clock.SetTimeScale(0);
    mgr.PlaySound("hit");
    // Five frames of 0.1 s would clear the guard in real time, but at a time scale of 0 game time
    // has not moved, so the second hit is still held back.
    Frames(5, 0.1f);
    mgr.PlaySound("hit");
    EXPECT_EQ(OneShots().size(), 1u);
}

TEST_F(SoundMgrTest, VolumeSettersCloseToZero) {
    SoundMgr& mgr = SoundMgr::Instance();
    mgr.SetMusicVol(0.4f, false);
    mgr.SetSoundVo(0.7f, false);
    EXPECT_FLOAT_EQ(mgr.BgSource()->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(mgr.SoundSource()->Volume(), 0.7f);
    // With the second argument true the player falls silent whatever level is passed, so 0.4 and
    // 0.7 both end as 0.
    mgr.SetMusicVol(0.4f, true);
    mgr.SetSoundVo(0.7f, true);
    EXPECT_FLOAT_EQ(mgr.BgSource()->Volume(), 0);
    EXPECT_FLOAT_EQ(mgr.SoundSource()->Volume(), 0);
}

TEST_F(SoundMgrTest, TakesThePlayersSettingsOnWakingAndAtEachChange) {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.SetSoundVolume(0.3f);  // before the players exist: read when they wake
    SoundMgr& mgr = SoundMgr::Instance();
    EXPECT_FLOAT_EQ(mgr.SoundVolume(), 0.3f);
    settings.SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(mgr.MusicVolume(), 0.5f);
    settings.SetOpenMusic(false);
    // Switched off, MusicVolume answers 0 rather than the stored 0.5: it tells what is heard, not
    // what is set.
    EXPECT_FLOAT_EQ(mgr.MusicVolume(), 0);
    EXPECT_FLOAT_EQ(mgr.BgSource()->Volume(), 0);
}

TEST_F(SoundMgrTest, WithoutAudioOutputEverythingIsSilentAndSafe) {
    // Taken away before the manager wakes, so it finds no output at all. The recorder itself lives
    // on, which lets the last check prove that no call reached it.
    Services::Get().audio = nullptr;
    SoundMgr& mgr = SoundMgr::Instance();
    EXPECT_TRUE(logs.Contains("SoundMgr has no audio output, the game is silent", LogLevel::Warning));
    mgr.PlayMusic("bgm");
    mgr.PlaySound("hit");
    mgr.SetMusicVol(1, false);
    EXPECT_FLOAT_EQ(mgr.GetMusicLength(), 0);
    EXPECT_TRUE(audio.Calls().empty());
}

}  // namespace
