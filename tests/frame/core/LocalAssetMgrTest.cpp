/*
 * Checks that the asset manager's loaders turn a short name into a path in the resources folder,
 * return the loaded object or null, and log an error with the full path on failure. AssetWorld
 * supplies the folder and the log. A test writes just the files it wants found, so a missing
 * resource is simply one that was not written. The last test removes the backends and expects the
 * same missing results.
 */
#include <gtest/gtest.h>

#include "frame/AssetWorld.h"
#include "frame/core/LocalAssetMgr.h"
#include "platform/scene/AudioClip.h"
#include "platform/scene/Sprite.h"
#include "support/WavFile.h"

using engine::LogLevel;

namespace {

class LocalAssetMgrTest : public AssetWorld {
protected:
    // Bound after Services is filled, because the AssetWorld base is constructed before this
    // member.
    LocalAssetMgr& assets = LocalAssetMgr::Instance();
};

TEST_F(LocalAssetMgrTest, RefDataReachesTheCallbackAlsoWhenMissing) {
    Write("refdata/floor.txt", "FloorID\tLevel\n");
    std::vector<std::optional<std::string>> got;
    // The optional tells a missing file from an empty one. Both calls must have run the callback
    // by the time they return, since the size is checked straight after.
    auto keep = [&](const std::optional<std::string>& text) { got.push_back(text); };
    assets.Load_RefData("floor", keep);
    assets.Load_RefData("nofloor", keep);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "FloorID\tLevel\n");
    EXPECT_FALSE(got[1]);
    EXPECT_TRUE(log.Contains("Failed Load_RefData from refdata/nofloor", LogLevel::Error));
}

TEST_F(LocalAssetMgrTest, TemplateLoadersUseTheirPaths) {
    const char* node = R"({"name": "N"})";
    // Templates are .json files, and the loader adds folder, prefix and extension: Load_UI("Shop")
    // reads ui/Win_Shop.json.
    for (const char* path : {"ui/Win_Shop", "Prefab/Floor/Floor_Chicken_1", "ui/Prefab/WindowMask",
                             "Atlas/Avatar/ceo1", "Atlas/Anim/spin"})
        Write(std::string(path) + ".json", node);
    EXPECT_TRUE(assets.Load_UI("Shop"));
    EXPECT_TRUE(assets.Load_Prefab("Floor/Floor_Chicken_1"));
    EXPECT_TRUE(assets.Load_UIPrefab("WindowMask"));
    EXPECT_TRUE(assets.Load_Avatar("ceo1"));
    EXPECT_TRUE(assets.Load_Anim("spin"));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0u);
}

TEST_F(LocalAssetMgrTest, MissingResourcesLogTheirErrorTextWithTheFullPath) {
    struct Case {
        // Reduces the loaders' different pointer types to a bool, so that one table can hold them.
        std::function<bool()> load;
        const char* error;
    };
    // Load_Prefab and Load_Avatar share the Load_UIPrefab wording, so the path is what tells those
    // messages apart. The last case climbs out of the folder with .. and must fail like a missing
    // file.
    const Case cases[] = {
        {[&] { return assets.Load_UI("Shop") != nullptr; }, "Failed UIPrb_Local from ui/Win_Shop"},
        {[&] { return assets.Load_Prefab("Egg") != nullptr; }, "Failed Load_UIPrefab from Prefab/Egg"},
        {[&] { return assets.Load_UIPrefab("WindowClose") != nullptr; },
         "Failed Load_UIPrefab from ui/Prefab/WindowClose"},
        {[&] { return assets.Load_UISprite("UI", "coin_02") != nullptr; },
         "Load_UISprite: sprite = Atlas/UI/coin_02, failed!"},
        {[&] { return assets.Load_Music("bgm") != nullptr; }, "Failed Load_Music from Sound/bgm"},
        {[&] { return assets.Load_Avatar("ceo1") != nullptr; },
         "Failed Load_UIPrefab from Atlas/Avatar/ceo1"},
        {[&] { return assets.Load_Anim("spin") != nullptr; }, "Failed Load_Anim from Atlas/Anim/spin"},
        {[&] { return assets.Load_Prefab("../../etc/passwd") != nullptr; },
         "Failed Load_UIPrefab from Prefab/../../etc/passwd"},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy the check for a later one.
        log.Clear();
        EXPECT_FALSE(c.load()) << c.error;
        EXPECT_TRUE(log.Contains(c.error, LogLevel::Error)) << c.error;
    }
}

TEST_F(LocalAssetMgrTest, SpritesAndClipsLoadAndOtherKindsAreRefused) {
    Write("Atlas/UI/coin_02.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"/>)");
    Write("Sound/click.wav", WavFile(0.1));
    // The name and extension are what Load_Music looks for, but the content is JSON, so the
    // refusal has to come from what was loaded and not from a missing file.
    Write("Sound/notaclip.wav", R"({"name": "Panel"})");
    auto sprite = assets.Load_UISprite("UI", "coin_02");
    ASSERT_TRUE(sprite);
    // The size comes from the width and height attributes of the svg.
    EXPECT_EQ(sprite->size, (engine::Vec2{64, 48}));
    auto clip = assets.Load_Music("click");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.1f);
    EXPECT_FALSE(assets.Load_Music("notaclip"));
    EXPECT_TRUE(log.Contains("Failed Load_Music from Sound/notaclip", LogLevel::Error));
}

TEST_F(LocalAssetMgrTest, LoadSceneWarnsAndReplacesTheScene) {
    scene.CreateObject("gone");
    assets.Load_Scene("Main");
    EXPECT_TRUE(log.Contains("Load_Scene : Main", LogLevel::Warning));
    // No file was written for Main, so the old object goes and nothing takes its place.
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LocalAssetMgrTest, WithoutBackendsLoadersReportMissing) {
    // The fixture's destructor restores the saved Services, so these nulls do not reach other
    // tests.
    engine::Services::Get().resources = nullptr;
    engine::Services::Get().templates = nullptr;
    EXPECT_FALSE(assets.Load_UI("Shop"));
    EXPECT_FALSE(assets.Load_Music("click"));
    bool called = false;
    // Turns true only if the callback runs and is given no text.
    assets.Load_RefData("floor", [&](const std::optional<std::string>& t) { called = !t; });
    EXPECT_TRUE(called);
}

}  // namespace
