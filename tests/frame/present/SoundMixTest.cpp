/*
 * Checks how SoundMgr mixes sounds over time, by stepping frames and reading player volumes and
 * recorded calls. An effect goes through the repeat guard, the choice of a variant and the budget
 * that scales or drops it against the music and the effects still sounding. Music crossfades
 * between two players, and a reward lowers it until the reward ends. The clips have known lengths
 * and peaks, so the expected levels can be worked out by hand. The last test covers the peak that
 * AudioClip gives a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/FrameWorld.h"
#include "frame/present/SoundMgr.h"
#include "platform/StoreTempDir.h"
#include "platform/audio/AudioSource.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/scene/AudioClip.h"
#include "platform/scene/Resources.h"
#include "support/WavFile.h"

using namespace engine;

namespace {

// The mix as SoundMgr plays it: variants, the room effects share, music fades and ducking.
class SoundMixTest : public FrameWorld {
protected:
    SoundMixTest() {
        std::filesystem::create_directories(dir.Path() / "Sound");
        // Each effect lasts 0.5 s with a peak of 0.3, and the music below lasts 4 s with a peak of
        // 0.4. The sums in the tests rest on these numbers.
        for (const char* name : {"tick", "tick_2", "tick_3", "fanfare"})
            StoreTempDir::Write(dir.File(std::string("Sound/") + name + ".wav"), WavFile(0.5, 0.3));
        StoreTempDir::Write(dir.File("Sound/farm.wav"), WavFile(4, 0.4));
        StoreTempDir::Write(dir.File("Sound/portal.wav"), WavFile(4, 0.4));
        Services::Get().audio = &audio;
        Services::Get().resources = &resources;
    }

    std::vector<std::string> OneShots() const {
        std::vector<std::string> names;
        for (const AudioCall& c : audio.CallsOf("playOneShot")) names.push_back(c.clip);
        return names;
    }
    // Answers the volume set on the player, without the clip's own peak, so a full fade reads 1
    // and not 0.4.
    float Music(const char* child) const {
        return SoundMgr::Instance().gameObject()->Find(child)->GetComponent<AudioSource>()->Volume();
    }

    StoreTempDir dir;
    Resources resources{dir.Path()};
    RecordingAudio audio;
};

TEST_F(SoundMixTest, VariantsNeverRepeatTwiceRunningAndShareOneGuard) {
    SoundMgr& mgr = SoundMgr::Instance();
    // The cue holds the number of variants, the volume and whether it is a reward. Variant one is
    // the plain name and the others add _2 and _3.
    mgr.PlayCue("tick", {3, 0.2f, false});
    mgr.PlayCue("tick", {3, 0.2f, false});  // within 0.1 s: held back, whichever variant
    for (int i = 0; i < 12; ++i) {
        // A step of 0.6 s outlasts both the 0.1 s guard and the 0.5 s clip, so each cue finds the
        // guard open and the last one ended. That gives 12 more shots after the first, 13 in all.
        Frames(1, 0.6f);
        mgr.PlayCue("tick", {3, 0.2f, false});
    }
    std::vector<std::string> shots = OneShots();
    ASSERT_EQ(shots.size(), 13u);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_NE(shots[i], shots[i - 1]);
    for (const char* v : {"Sound/tick", "Sound/tick_2", "Sound/tick_3"})
        EXPECT_NE(std::find(shots.begin(), shots.end(), v), shots.end()) << v;
    EXPECT_FLOAT_EQ(audio.CallsOf("playOneShot")[0].value, 0.2f);
}

TEST_F(SoundMixTest, AFloodOfEffectsIsHeldUnderFullScale) {
    SoundMgr& mgr = SoundMgr::Instance();
    mgr.PlayMusic("farm");
    float sum = 0.4f;  // the music's peak at full volume
    for (const char* name : {"tick", "tick_2", "tick_3", "fanfare"}) mgr.PlayCue(name, {1, 1, false});
    // Music at 0.4 and the room kept for rewards leave 0.4 for ordinary effects. The first takes
    // 0.3, the second gets the last 0.1 at a scale of a third, and the other two are dropped, so
    // the sum is about 0.8.
    for (const AudioCall& c : audio.CallsOf("playOneShot")) sum += 0.3f * c.value;
    EXPECT_LT(sum, MixBudget::kCeiling + 1e-5f);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Sound/tick", "Sound/tick_2"}));
    // Just past the 0.1 s guard, yet both ticks of 0.5 s still sound, so the reward can only use
    // the room kept for it.
    Frames(1, 0.11f);
    mgr.PlayCue("fanfare", {1, 1, true});  // a reward still finds room
    EXPECT_EQ(OneShots().size(), 3u);
}

TEST_F(SoundMixTest, CrossfadeSwapsThePiecesOverTwoSeconds) {
    SoundMgr& mgr = SoundMgr::Instance();
    mgr.CrossfadeMusic("farm");  // from silence: a fade in
    EXPECT_FLOAT_EQ(Music("musicBg"), 0);
    Frames(10, 0.1f);
    EXPECT_NEAR(Music("musicBg"), 0.5f, 1e-4);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(Music("musicBg"), 1);
    // Were this to start a new fade, the levels checked below would be off.
    mgr.CrossfadeMusic("farm");  // the same piece goes on
    mgr.CrossfadeMusic("portal");
    Frames(5, 0.1f);
    // After 0.5 s of the 2 s fade a quarter is done: 1 - 0.25 for the old piece and 0.25 for the
    // new.
    EXPECT_NEAR(Music("musicBg"), 0.75f, 1e-4);    // farm going
    EXPECT_NEAR(Music("musicFade"), 0.25f, 1e-4);  // portal coming
    Frames(15, 0.1f);
    // The fade has now had its full 2 s, and BgSource must answer with the player of the new
    // piece, since callers set and read the music through it.
    EXPECT_EQ(mgr.BgSource()->Clip()->name, "Sound/portal");
    EXPECT_FLOAT_EQ(mgr.BgSource()->Volume(), 1);
    auto stops = audio.CallsOf("stop");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().clip, "Sound/farm");
    mgr.SetMusicVol(0.6f, true);  // the switch acts at once, mid-piece
    EXPECT_FLOAT_EQ(mgr.BgSource()->Volume(), 0);
}

TEST_F(SoundMixTest, ARewardDucksTheMusicUntilItEnds) {
    SoundMgr& mgr = SoundMgr::Instance();
    mgr.PlayMusic("farm");
    mgr.PlayCue("fanfare", {1, 1, true});
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(mgr.BgSource()->Volume(), SoundMgr::kDuckLevel);
    // The reward lasts 0.5 s and 1.4 s have gone by since it began, which leaves time for the
    // music to come back up.
    Frames(12, 0.1f);
    EXPECT_FLOAT_EQ(mgr.BgSource()->Volume(), 1);
    mgr.PlayCue("tick", {1, 1, false});  // not a reward
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(mgr.BgSource()->Volume(), 1);
}

TEST_F(SoundMixTest, PlayingNamesWhatStartedInTheLastSecond) {
    SoundMgr& mgr = SoundMgr::Instance();
    mgr.PlayMusic("farm");
    Frames(6, 0.1f);
    mgr.PlayCue("tick", {3, 1, false});
    mgr.PlayCue("nothing", {});  // a missing clip starts nothing
    EXPECT_EQ(mgr.Playing(), (std::vector<std::string>{"farm", "tick"}));
    // The farm music began 1.2 s ago and drops out, while the tick is 0.6 s old and stays. Five
    // more frames make the tick 1.1 s old, and the list is empty.
    Frames(6, 0.1f);
    EXPECT_EQ(mgr.Playing(), (std::vector<std::string>{"tick"}));
    Frames(5, 0.1f);
    EXPECT_TRUE(mgr.Playing().empty());
}

TEST_F(SoundMixTest, TheBackgroundPausesTheMusicOnly) {
    SoundMgr& mgr = SoundMgr::Instance();
    mgr.PlayMusic("farm");
    mgr.OnPause(true);
    mgr.OnPause(false);
    std::vector<std::pair<std::string, float>> pauses;
    for (const AudioCall& c : audio.CallsOf("pause")) pauses.emplace_back(c.player, c.value);
    // Both music players are paused, as a crossfade may be under way, and soundGo is absent. The
    // value is 1 for pausing and 0 for going on.
    EXPECT_EQ(pauses, (std::vector<std::pair<std::string, float>>{
                          {"musicBg", 1}, {"musicFade", 1}, {"musicBg", 0}, {"musicFade", 0}}));
}

TEST(AudioClipPeak, MeasuredInAWavReadFromAnOggTagElseFullScale) {
    std::string error;
    auto wav = AudioClip::FromFile("a", WavFile(0.1, 0.25), "a.wav", error);
    ASSERT_TRUE(wav);
    EXPECT_NEAR(wav->peak, 0.25f, 1e-4);
    // The runs of zeros are built by count, because a plain string literal would end at its first
    // zero byte when made into a std::string.
    std::string ogg = std::string("OggS") + std::string(24, '\0') + "\x01vorbis" + std::string(16, '\x01');
    std::string tagged = ogg + "REPLAYGAIN_TRACK_PEAK=0.4123" + "OggS" + std::string(20, '\0');
    EXPECT_NEAR(AudioClip::FromFile("b", tagged, "b.ogg", error)->peak, 0.4123f, 1e-5);
    std::string wrong = ogg + "REPLAYGAIN_TRACK_PEAK=loud" + "OggS" + std::string(20, '\0');
    // A tag that is no number, like the 7 below that lies beyond full scale, is not believed. The
    // peak then falls back to 1, the loudest a clip can be, so the clip is never taken for quieter
    // than it is.
    EXPECT_FLOAT_EQ(AudioClip::FromFile("c", wrong, "c.ogg", error)->peak, 1);
    std::string huge = ogg + "REPLAYGAIN_TRACK_PEAK=7" + "OggS" + std::string(20, '\0');
    EXPECT_FLOAT_EQ(AudioClip::FromFile("d", huge, "d.ogg", error)->peak, 1);
}

}  // namespace
