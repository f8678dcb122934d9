#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "platform/scene/AudioClip.h"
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
        root_ = fs::temp_directory_path() / ("bs_resources_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        Log::AddSink(&log_);
    }
    void TearDown() override {
        Log::RemoveSink(&log_);
        fs::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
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
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, RefusesNamesThatCouldLeaveTheRootAndTreatsThemAsMissing) {
    Write("secret.txt", "x");
    Write("ui/a.txt", "x");
    Resources res(root_ / "ui");
    const char* refused[] = {
        "",          "/etc/passwd", "../secret", "a/../../secret", "..",        "./a",   "a/.",
        "a//b",      "a/",          "a\\b",      "..\\secret",     "a\nb",      "a:b",   "~/a",
        "a*",        "$HOME/a",     "%2e%2e/a",  "a\tb",           "\xC3\xA9t\xC3\xA9",
    };
    for (const char* name : refused) {
        log_.Clear();
        EXPECT_FALSE(Resources::IsValidName(name)) << name;
        EXPECT_FALSE(res.LoadText(name).has_value()) << name;
        EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 1u) << name;
        EXPECT_TRUE(log_.Contains("refused resource name", LogLevel::Error)) << name;
    }
    for (const char* name : {"a", "Atlas/UI/coin_02", "Prefab/Floor/Floor_Chicken_1", "x.y-z_w", "with space/a.b"})
        EXPECT_TRUE(Resources::IsValidName(name)) << name;
}

TEST_F(ResourcesTest, RefusedNameIsLoggedWithoutControlCharacters) {
    Resources res(root_);
    res.LoadText("bad\x1b[2Jname");
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines().back().text.find('\x1b'), std::string::npos);
}

TEST_F(ResourcesTest, TextIsCachedAndByteOrderMarkDropped) {
    Write("refdata/t.txt", "\xEF\xBB\xBFkey\tvalue");
    Resources res(root_);
    EXPECT_EQ(res.LoadText("refdata/t"), "key\tvalue");
    fs::remove(root_ / "refdata/t.txt");
    EXPECT_EQ(res.LoadText("refdata/t"), "key\tvalue");
}

TEST_F(ResourcesTest, LoadsSpritesAndRejectsOtherKinds) {
    Write("Atlas/UI/coin.json",
          R"({"size": [64, 32], "shapes": [
                {"type": "rect", "min": [0, 0], "size": [64, 32], "color": "#FF000080"},
                {"type": "circle", "center": [32, 16], "radius": 10, "color": [0, 1, 0]},
                {"type": "polygon", "points": [[0, 0], [10, 0], [5, 8]]}]})");
    Write("Atlas/UI/template.json", R"({"name": "Panel", "components": []})");
    Write("Atlas/UI/badshape.json", R"({"size": [1, 1], "shapes": [{"type": "star"}]})");
    Write("Atlas/UI/broken.json", R"({"size": [1, )");
    Resources res(root_);
    auto coin = res.LoadSprite("Atlas/UI/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "Atlas/UI/coin");
    EXPECT_EQ(coin->size, (Vec2{64, 32}));
    ASSERT_EQ(coin->shapes.size(), 3u);
    EXPECT_EQ(coin->shapes[0].kind, Sprite::ShapeKind::Rect);
    EXPECT_NEAR(coin->shapes[0].color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(coin->shapes[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(coin->shapes[2].points.size(), 3u);
    EXPECT_EQ(res.LoadSprite("Atlas/UI/coin"), coin);  // cached

    for (const char* name : {"Atlas/UI/template", "Atlas/UI/badshape", "Atlas/UI/broken"}) {
        log_.Clear();
        EXPECT_FALSE(res.LoadSprite(name)) << name;
        EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 1u) << name;
    }
    log_.Clear();
    EXPECT_FALSE(res.LoadSprite("Atlas/UI/missing"));
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 0u);  // the caller reports what it was looking for
}

TEST_F(ResourcesTest, LoadsAudioClips) {
    Write("Sound/click.json", R"({"name": "click", "length": 0.2, "tones": [
        {"wave": "square", "frequency": 800, "endFrequency": 400, "duration": 0.2, "volume": 0.5}]})");
    Write("Sound/negative.json", R"({"length": -1})");
    Resources res(root_);
    auto clip = res.LoadAudioClip("Sound/click");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.2f);
    ASSERT_EQ(clip->tones.size(), 1u);
    EXPECT_EQ(clip->tones[0].wave, AudioClip::Wave::Square);
    EXPECT_FLOAT_EQ(clip->tones[0].endFrequency, 400);
    EXPECT_FALSE(res.LoadAudioClip("Sound/negative"));
    EXPECT_TRUE(log_.Contains("Sound/negative", LogLevel::Error));
}

TEST_F(ResourcesTest, DefaultRootFollowsTheEnvironment) {
    const char* old = std::getenv("BARNSTACK_RESOURCES");
    std::string saved = old ? old : "";
    ::setenv("BARNSTACK_RESOURCES", root_.c_str(), 1);
    EXPECT_EQ(Resources::DefaultRoot("/opt/game/barnstack"), root_);
    ::unsetenv("BARNSTACK_RESOURCES");
    EXPECT_EQ(Resources::DefaultRoot("/opt/game/barnstack"), fs::path("/opt/game/resources"));
    if (old) ::setenv("BARNSTACK_RESOURCES", saved.c_str(), 1);
}

}  // namespace
