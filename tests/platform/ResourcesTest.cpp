/*
 * Checks how resource names become files and how texts, sprites and sounds are loaded from them.
 * Each test writes small files below its own temporary folder, opens a Resources on it and
 * compares the results. A log sink is attached for the whole test, because how often a failure is
 * logged is part of what is checked. Failed loads come back empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "platform/scene/AudioClip.h"
#include "support/WavFile.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/core/RingLogSink.h"
#include "platform/scene/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes that run side by side out of each
        // other's folders. Anything left under the same name is removed first.
        root_ = fs::temp_directory_path() / ("bs_resources_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        Log::AddSink(&log_);
    }
    void TearDown() override {
        // The log holds a pointer to log_, a member of this fixture, so it must be detached before
        // the fixture is destroyed.
        Log::RemoveSink(&log_);
        fs::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
        // Binary mode writes the bytes unchanged, which the byte order mark and the sound files
        // need. Writing the same name again replaces the content.
        std::ofstream(p, std::ios::binary) << text;
    }

    fs::path root_;
    RingLogSink log_;
};

TEST_F(ResourcesTest, MapsNamesToJsonOrTextFiles) {
    Write("refdata/floor.txt", "FloorID\n1\n");
    Write("ui/Win_Main.json", "{}");
    Write("Sound/with space.json", "{\"length\": 1}");
    Resources res(root_);
    EXPECT_EQ(res.Locate("refdata/floor"), root_ / "refdata/floor.txt");
    EXPECT_EQ(res.Locate("ui/Win_Main"), root_ / "ui/Win_Main.json");
    EXPECT_TRUE(res.Exists("Sound/with space"));
    EXPECT_FALSE(res.Exists("refdata/missing"));
    EXPECT_FALSE(res.Exists("refdata"));  // a folder is not a resource
    EXPECT_EQ(res.LoadText("refdata/floor"), "FloorID\n1\n");
    // Asking for a missing name is a normal question and logs no error.
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, RefusesNamesThatCouldLeaveTheRootAndTreatsThemAsMissing) {
    Write("secret.txt", "x");
    Write("ui/a.txt", "x");
    // The root is the ui folder, so "../secret" points at a file that does exist. Its refusal has
    // to come from the name and not from a file that is not there.
    Resources res(root_ / "ui");
    const char* refused[] = {
        "",         "/etc/passwd", "../secret",         "a/../../secret", "..",  "./a", "a/.", "a//b",
        "a/",       "a\\b",        "..\\secret",        "a\nb",           "a:b", "~/a", "a*",  "$HOME/a",
        "%2e%2e/a", "a\tb",        "\xC3\xA9t\xC3\xA9",
    };
    for (const char* name : refused) {
        log_.Clear();
        EXPECT_FALSE(Resources::IsValidName(name)) << name;
        EXPECT_FALSE(res.LoadText(name).has_value()) << name;
        // The check and the load together leave exactly one error, so asking IsValidName does not
        // add a second.
        EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 1u) << name;
        EXPECT_TRUE(log_.Contains("refused resource name", LogLevel::Error)) << name;
    }
    for (const char* name : {"a", "Atlas/UI/coin_02", "Prefab/Floor/Floor_Chicken_1", "x.y-z_w",
                             "with space/a.b", "Atlas/UI/tip!03"})
        EXPECT_TRUE(Resources::IsValidName(name)) << name;
}

TEST_F(ResourcesTest, RefusedNameIsLoggedWithoutControlCharacters) {
    Resources res(root_);
    // The name holds an escape character that a terminal would act on. The one line that reports
    // the refusal must not contain it.
    res.LoadText("bad\x1b[2Jname");
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines().back().text.find('\x1b'), std::string::npos);
}

TEST_F(ResourcesTest, TextIsCachedAndByteOrderMarkDropped) {
    Write("refdata/t.txt", "\xEF\xBB\xBFkey\tvalue");
    Resources res(root_);
    EXPECT_EQ(res.LoadText("refdata/t"), "key\tvalue");
    // With the file gone, the second load can only be answered from the cache.
    fs::remove(root_ / "refdata/t.txt");
    EXPECT_EQ(res.LoadText("refdata/t"), "key\tvalue");
}

TEST_F(ResourcesTest, SpriteIsTheSvgFileWithItsRootAttributes) {
    // The attributes are written in different styles on purpose: a width with "px", a height
    // without a unit, a pivot split by a comma and a border split by spaces.
    Write("Atlas/UI/panel.svg", R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a frame -->
<svg xmlns="http://www.w3.org/2000/svg" width="96px" height="64" viewBox="0 0 96 64"
     data-pivot="0.25, 1" data-border="10 12 14 16">
  <rect x="0" y="0" width="96" height="64" rx="12" fill="#F5C542"/>
</svg>
)");
    Write("Atlas/UI/plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"/>)");
    Write("Atlas/UI/json.json", R"({"size": [64, 64]})");
    Resources res(root_);
    auto panel = res.LoadSprite("Atlas/UI/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name, "Atlas/UI/panel");
    EXPECT_EQ(panel->svgPath, root_ / "Atlas/UI/panel.svg");
    EXPECT_EQ(panel->size, (Vec2{96, 64}));
    EXPECT_EQ(panel->pivot, (Vec2{0.25f, 1}));
    EXPECT_EQ(panel->border, (Sprite::Border{10, 12, 14, 16}));
    EXPECT_EQ(res.LoadSprite("Atlas/UI/panel"), panel);  // cached

    auto plain = res.LoadSprite("Atlas/UI/plain");  // size from the view box, default pivot, no border
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size, (Vec2{40, 20}));
    EXPECT_EQ(plain->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(plain->border.IsZero());

    EXPECT_FALSE(res.LoadSprite("Atlas/UI/json"));  // the old format is not a sprite any more
    EXPECT_FALSE(res.LoadSprite("Atlas/UI/missing"));
    EXPECT_FALSE(res.LoadSprite("Atlas/../../etc/passwd"));
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 1u);  // only the refused name; the caller reports a miss
}

TEST_F(ResourcesTest, MalformedSvgSpritesAreLoggedOnceAndReadAsMissing) {
    // An unfinished opening tag: each case adds its own attributes and closes the tag, or leaves
    // it open.
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
    // Each text breaks one rule. In "border_too_wide" the two borders of 5 add up to 10, more than
    // the 8 available. In "entity_bomb" each level repeats the one before ten times, so the pivot
    // would grow from 10 characters at "a" to 100 million at "h". All must end as a missing sprite
    // with a logged error.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", std::string(svg) + R"(width="8" height="8"><rect width="8")"},
        {"not_xml", "size: 64"},
        {"empty", ""},
        {"other_root", R"(<html width="8" height="8"></html>)"},
        {"no_size", std::string(svg) + "/>"},
        {"zero_width", std::string(svg) + R"(width="0" height="8"/>)"},
        {"huge", std::string(svg) + R"(width="100000" height="8"/>)"},
        {"unit", std::string(svg) + R"(width="8mm" height="8"/>)"},
        {"nan", std::string(svg) + R"(width="nan" height="8"/>)"},
        {"pivot_one", std::string(svg) + R"(width="8" height="8" data-pivot="0.5"/>)"},
        {"pivot_text", std::string(svg) + R"(width="8" height="8" data-pivot="left bottom"/>)"},
        {"border_three", std::string(svg) + R"(width="8" height="8" data-border="1 1 1"/>)"},
        {"border_negative", std::string(svg) + R"(width="8" height="8" data-border="-1 0 0 0"/>)"},
        {"border_too_wide", std::string(svg) + R"(width="8" height="8" data-border="5 0 5 0"/>)"},
        {"entity_bomb", R"(<!DOCTYPE s [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
          <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
          <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">
          <!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;"><!ENTITY h "&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;">]>
          <svg width="8" height="8" data-pivot="&h;"/>)"},
    };
    for (const auto& [name, text] : cases) Write(std::string("Atlas/UI/") + name + ".svg", text);
    Resources res(root_);
    for (const auto& [name, text] : cases) {
        std::string resource = std::string("Atlas/UI/") + name;
        log_.Clear();
        EXPECT_FALSE(res.LoadSprite(resource)) << name;
        // The second load must fail without another log line, so a bad file that is asked for
        // again and again does not flood the log.
        EXPECT_FALSE(res.LoadSprite(resource)) << name;
        EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 1u) << name;
        EXPECT_TRUE(log_.Contains(resource + ".svg", LogLevel::Error)) << name;
    }
}

// Writes the lowest bytes of a number in little-endian order, as Ogg fields are stored: Le(44100,
// 4) gives 44 AC 00 00 in hex.
std::string Le(std::uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

// Two pages: the identification header (44100 Hz) and a last page at sample 88200.
std::string Ogg() {
    std::string id = std::string("\x01vorbis") + Le(0, 4) + Le(2, 1) + Le(44100, 4) + std::string(16, '\0');
    // The two-byte strings are given with their length because they begin with a zero byte, where
    // a plain C string would end. The second byte flags the first page (2) and the last page (4).
    // The length follows from the last page's position over the rate: 88200 / 44100 = 2 seconds.
    return "OggS" + std::string("\0\x02", 2) + Le(0, 8) + std::string(12, '\0') + id + "OggS" +
           std::string("\0\x04", 2) + Le(88200, 8) + std::string(12, '\0');
}

TEST_F(ResourcesTest, LoadsSoundFilesWithTheirLength) {
    Write("Sound/click.wav", WavFile(0.25));
    Write("Sound/music.ogg", Ogg());
    Write("Sound/broken.wav", "not a sound");
    Write("Sound/old.json", R"({"length": 1, "tones": []})");
    Resources res(root_);
    auto click = res.LoadAudioClip("Sound/click");
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->length, 0.25f);
    EXPECT_EQ(click->path, root_ / "Sound/click.wav");
    auto music = res.LoadAudioClip("Sound/music");
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(music->length, 2.0f);
    EXPECT_FALSE(res.LoadAudioClip("Sound/broken"));
    // Broken content is reported with its file name, so that the faulty sound can be found.
    EXPECT_TRUE(log_.Contains("Sound/broken.wav", LogLevel::Error));
    EXPECT_FALSE(res.LoadAudioClip("Sound/old"));  // the retired JSON tone scores are not sounds
}

// A sound fetched after start: expected while on its way, read afresh once it has arrived, even
// when a read before (a file caught half written) failed.
TEST_F(ResourcesTest, ASoundExpectedLaterIsReadAgainOnceItArrives) {
    Write("Sound/late.wav", "half a file");
    Resources res(root_);
    // The mark does not stop a load: the call below still tries, and gets nothing from the
    // half-written file.
    res.ExpectLater("Sound/late");
    EXPECT_TRUE(res.IsLater("Sound/late"));
    EXPECT_FALSE(res.LoadAudioClip("Sound/late"));
    Write("Sound/late.wav", WavFile(0.5));
    // Called after the complete file is in place. It ends the waiting state and lets the next load
    // read the file again, where a failed read would otherwise be remembered.
    res.Arrived("Sound/late");
    EXPECT_FALSE(res.IsLater("Sound/late"));
    auto clip = res.LoadAudioClip("Sound/late");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
}

}  // namespace
