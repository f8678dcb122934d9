/*
 * Checks that the shipped sprite art and the names that ask for it agree, from three directions:
 * the SVG files found under Atlas, the sprite names written in JSON templates, and a fixed list of
 * interface names. All three go through the fixture's Resources, so a sprite counts as present
 * when LoadSprite can really load it. The fixture also attaches a log sink, and the first test
 * uses it to demand that loading the whole atlas logs no error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Searches depth first and takes a non-empty string under "sprite" at any depth, without looking
// at the component's type, so {"components": [{"sprite": "UI/a"}]} yields "UI/a". The set merges
// names used by several templates.
void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (auto it = j.find("sprite"); it != j.end() && it->is_string() && !it->get<std::string>().empty())
            out.insert(it->get<std::string>());
        for (const auto& [key, value] : j.items()) CollectSprites(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectSprites(value, out);
    }
}

class ShippedSpritesTest : public ::testing::Test {
protected:
    // The log is handed the address of a member, so TearDown has to take it out before the fixture
    // is destroyed.
    void SetUp() override { Log::AddSink(&log_); }
    void TearDown() override { Log::RemoveSink(&log_); }

    // A null pointer cannot become a path, hence the test before the value is used. This member
    // must stay above resources_, which is built from it.
    fs::path root_{std::getenv("BARNSTACK_RESOURCES") ? std::getenv("BARNSTACK_RESOURCES") : "resources"};
    Resources resources_{root_};
    RingLogSink log_;
};

// Each file loads, and keeps to what the window backend's SVG loader draws.
TEST_F(ShippedSpritesTest, EverySvgLoadsAndUsesOnlyDrawableElements) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "Atlas")) {
        if (entry.path().extension() != ".svg") continue;
        // Turns root/Atlas/UI/coin_02.svg into "Atlas/UI/coin_02", the form LoadSprite takes, with
        // forward slashes on any platform.
        std::string name = fs::relative(entry.path(), root_).replace_extension().generic_string();
        auto sprite = resources_.LoadSprite(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_GT(sprite->size.x, 0) << name;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // A plain substring search, so a match inside an XML comment counts too, and "<text" also
        // catches "<textPath".
        for (const char* unsupported :
             {"<text", "<filter", "<mask", "<clipPath", "<style", "class=", "<image"})
            EXPECT_EQ(text.str().find(unsupported), std::string::npos) << name << " uses " << unsupported;
        ++count;
    }
    // Without this, an Atlas folder holding no SVG files would pass.
    EXPECT_GT(count, 0);
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 0u);
}

TEST_F(ShippedSpritesTest, EverySpriteAShippedTemplateNamesHasItsArt) {
    std::set<std::string> names;
    for (const char* folder : {"ui", "Prefab"}) {
        // The recursive iterator throws on a folder that does not exist, so an absent one is
        // skipped first.
        if (!fs::is_directory(root_ / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            // The last two arguments turn parse exceptions off and allow comments in the JSON.
            // Text that fails to parse gives a discarded value, neither object nor array, which
            // adds no names.
            CollectSprites(nlohmann::json::parse(text.str(), nullptr, false, true), names);
        }
    }
    for (const std::string& name : names) EXPECT_TRUE(resources_.LoadSprite("Atlas/" + name)) << name;
}

// The names the game's code asks for by name, and the interface kit every window shares.
TEST_F(ShippedSpritesTest, NamedInterfaceSpritesExistAndStretchWhereTheyShould) {
    struct Case {
        const char* name;
        bool sliced;
    };
    const Case cases[] = {
        {"panel", true},       {"panel_title", true},       {"btn_green", true},  {"btn_orange", true},
        {"btn_blue", true},    {"btn_grey", true},          {"btn_close", false}, {"badge", true},
        {"bar_bg", true},      {"bar_fill", true},          {"row_bg", true},     {"tab_on", true},
        {"tab_off", true},     {"icon_lock", false},        {"white", true},      {"coin_02", false},
        {"diamond_11", false}, {"coin_34", false},          {"energy", false},    {"Bonus_1", false},
        {"Bonus_2", false},    {"Bonus_3", false},          {"Bonus_5B", false},  {"tip!03", false},
        {"chest_16", false},   {"Upgrade_Treasure", false}, {"iconNews", false},
    };
    for (const Case& c : cases) {
        auto sprite = resources_.LoadSprite(std::string("Atlas/UI/") + c.name);
        ASSERT_TRUE(sprite) << c.name;
        // Checked both ways: a stretching piece needs a border, and a fixed icon such as "energy"
        // must have none.
        EXPECT_EQ(!sprite->border.IsZero(), c.sliced) << c.name;
    }
    for (int p = 1; p <= 10; ++p)
        EXPECT_TRUE(resources_.LoadSprite("Atlas/UI/ranking" + std::to_string(p))) << p;
}

}  // namespace
