/*
 * Loads the sound files that the cue table and the music choice name, and checks that each exists
 * in the expected format, length and loudness. Effects must be short WAV files with block peaks,
 * music long Ogg files. Both must peak below half of full scale.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/scene/AudioClip.h"
#include "platform/scene/Resources.h"
#include "ui/sound/SoundCueTable.h"
#include "ui/sound/SoundCues.h"

namespace {

// The shipped sounds against what the game asks for: a renamed or missing file would only
// be a log line and a silent moment.
class SoundFilesTest : public ::testing::Test {
protected:
    // Reads from the source tree, so no environment variable is needed here.
    engine::Resources resources{std::filesystem::path(BARNSTACK_SOURCE_DIR) / "resources"};
};

TEST_F(SoundFilesTest, EveryMomentHasEachOfItsVariantsAsAShortMeasuredWav) {
    for (std::string_view name : SoundCueTable::Names()) {
        SoundCue cue = SoundCueTable::Of(name);
        for (int k = 1; k <= cue.variants; ++k) {
            // The first variant has the bare name and later ones a number: a cue "X" with three
            // variants needs X, X_2 and X_3.
            std::string file = std::string(name) + (k == 1 ? "" : "_" + std::to_string(k));
            auto clip = resources.LoadAudioClip("Sound/" + file);
            // Has to be an ASSERT, as the lines below dereference the clip.
            ASSERT_TRUE(clip) << file;
            EXPECT_EQ(clip->path.extension(), ".wav") << file;
            EXPECT_LT(clip->length, 2.5f) << file;
            EXPECT_FALSE(clip->blockPeaks.empty()) << file;
            EXPECT_LT(clip->peak, 0.5f) << file << " leaves the mix its room";
        }
    }
}

TEST_F(SoundFilesTest, EachWorldsMusicIsALongOggWithItsPeakTagged) {
    for (bool portal : {false, true}) {
        std::string name = SoundCues::MusicOf(100, portal);
        auto clip = resources.LoadAudioClip("Sound/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->path.extension(), ".ogg") << name;
        EXPECT_GE(clip->length, 90) << name;
        EXPECT_LT(clip->peak, 0.5f) << name << ": REPLAYGAIN_TRACK_PEAK read";
    }
    EXPECT_NE(SoundCues::MusicOf(100, false), SoundCues::MusicOf(101, false));
}

}  // namespace
