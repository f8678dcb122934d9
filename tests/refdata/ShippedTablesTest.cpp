#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "frame/core/CoDelegator.h"
#include "frame/core/SingletonRegistry.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"
#include "platform/headless/SimulatedWallClock.h"
#include "frame/core/EnumNames.h"
#include "refdata/tables/RefAchievement.h"
#include "refdata/tables/RefBoost.h"
#include "refdata/tables/RefCEO.h"
#include "refdata/tables/RefCEOSkill.h"
#include "refdata/tables/RefDataMgr.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefMission.h"
#include "refdata/tables/RefShop.h"
#include "refdata/tables/RefSign.h"
#include "refdata/tables/RefTask.h"
#include "refdata/tables/RefTipGift.h"
#include "refdata/tables/RefTipGuide.h"
#include "refdata/tables/RefTipNews.h"
#include "refdata/tables/RefUnits.h"
#include "refdata/tables/RefUpgrade.h"
#include "refdata/tables/RefWorld.h"

namespace {

// The tables that ship with the game, loaded as at start-up (and the three it leaves out).
class ShippedTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("BARNSTACK_RESOURCES");
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs. It
        // can do so because saved is filled at construction.
        ASSERT_NE(root, nullptr);
        resources = std::make_unique<engine::Resources>(root);
        auto& s = engine::Services::Get();
        s.clock = &clock;
        s.wallClock = &wall;
        s.loop = &loop;
        s.scene = &scene;
        s.resources = resources.get();
        RoutineHandle init = CoDelegator::Instance().Coroutine(RefDataMgr::Instance().Init());
        // Stops after 100 frames at the latest, and the check below reports a routine that is
        // still running.
        for (int i = 0; i < 100 && CoDelegator::Instance().IsRunning(init); ++i) loop.RunFrame(1.0f / 60);
        EXPECT_FALSE(CoDelegator::Instance().IsRunning(init));
        // The tables start-up leaves out ship too, for when the game takes them up.
        RefDataMgr::Instance().LoadGeneric(RefSign::cacheMap);
        RefDataMgr::Instance().LoadGeneric(RefTask::cacheMap);
        // Stays the last load, because the first test expects the final log line to be about this
        // table.
        RefDataMgr::Instance().LoadGeneric(RefLanguage::cacheMap);
    }
    void TearDown() override {
        // Comes before the old services return, while the loop and scene in use are still this
        // fixture's.
        SingletonRegistry::ResetAll();
        engine::Services::Get() = saved;
    }

    LogCapture log;
    engine::Services saved = engine::Services::Get();
    engine::FrameClock clock;
    engine::SimulatedWallClock wall{1'700'000'000'000};
    engine::FrameLoop loop{clock, wall};
    engine::Scene scene;
    std::unique_ptr<engine::Resources> resources;
};

TEST_F(ShippedTablesTest, LoadWithoutErrors) {
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    EXPECT_EQ(log.Infos().back(),
              "LoadTable:<language> end !!! cnt:" + std::to_string(RefLanguage::cacheMap.size()));
    EXPECT_GT(RefFloor::cacheMap.size(), 0u);
    EXPECT_GT(RefWorld::cacheMap.size(), 0u);
    EXPECT_GT(RefUnits::cacheMap.size(), 0u);
    EXPECT_GT(RefSign::cacheMap.size(), 0u);
    EXPECT_GT(RefTask::cacheMap.size(), 0u);
    EXPECT_GT(RefLanguage::cacheMap.size(), 0u);
}

// Icons named in the tables, and the animal and goods models of every floor's kind for every
// card a merge can reach, are sprites of the shipped atlases.
TEST_F(ShippedTablesTest, EverySpriteTheTablesNameHasItsArt) {
    constexpr int kTopCard = 32;
    // Floors can share a kind, and the set keeps each name once, so each sprite is loaded and
    // reported once.
    std::set<std::string> names;
    for (const auto& [key, row] : RefBoost::cacheMap) names.insert("UI/" + row->IconStr);
    for (const auto& [key, row] : RefCEO::cacheMap) names.insert("UI/" + row->Icon);
    for (const auto& [key, row] : RefUpgrade::cacheMap) names.insert("UI/" + row->Icon);
    for (const auto& [key, row] : RefTipGuide::cacheMap) names.insert("UI/" + row->IconStr);
    for (const auto& [key, row] : RefFloor::cacheMap)
        for (int card = 1; card <= kTopCard; ++card) {
            // Each floor row adds 32 animal names and 32 goods names, numbered from _1 to _32,
            // before repeats are dropped.
            names.insert("Animals/" + std::string(EnumName(row->FactoryType)) + "_" + std::to_string(card));
            names.insert("Goods/" + std::string(EnumName(row->ProductType)) + "_" + std::to_string(card));
        }
    for (const std::string& name : names) EXPECT_TRUE(resources->LoadSprite("Atlas/" + name)) << name;
    // Also catches errors logged while the sprites were being loaded, even if each call returned
    // something.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace

// Every text of the language table keeps the key's placeholders, so a translation can never
// drop a number or ask for one that is not given.
TEST_F(ShippedTablesTest, LanguageTextsKeepTheKeysPlaceholders) {
    auto placeholders = [](const std::string& text) {
        std::multiset<std::string> found;
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            std::size_t end = text.find('}', at);
            if (end != std::string::npos) found.insert(text.substr(at, end - at + 1));
        }
        return found;
    };
    for (const auto& [key, row] : RefLanguage::cacheMap) {
        EXPECT_FALSE(row->EN.empty()) << key;
        for (const auto& [code, text] : row->texts) {
            if (text.empty()) continue;
            EXPECT_EQ(placeholders(text), placeholders(key)) << key << " in " << code;
        }
    }
}

// The names and texts of the design tables that reach the screen as they are have a row of
// the language table, so a new one is not left out of a translation.
TEST_F(ShippedTablesTest, TableTextsHaveALanguageRow) {
    std::vector<std::string> texts;
    for (const auto& [id, row] : RefUpgrade::cacheMap) texts.insert(texts.end(), {row->Name, row->Desc});
    for (const auto& [id, row] : RefTipGuide::cacheMap) texts.push_back(row->Desc);
    for (const auto& [id, row] : RefWorld::cacheMap) texts.push_back(row->WorldName);
    for (const auto& [id, row] : RefAchievement::cacheMap) texts.push_back(row->Desc);
    for (const auto& [id, row] : RefMission::cacheMap) texts.push_back(row->Desc);
    for (const auto& [id, row] : RefCEO::cacheMap) texts.insert(texts.end(), {row->Name, row->Desc});
    for (const auto& [id, row] : RefCEOSkill::cacheMap) texts.push_back(row->Desc);
    for (const auto& [id, row] : RefShop::cacheMap) texts.push_back(row->Desc);
    for (const auto& [id, row] : RefTipGift::cacheMap) texts.push_back(row->Desc);
    for (const auto& [id, row] : RefTipNews::cacheMap) texts.insert(texts.end(), {row->Title, row->Desc});
    for (const std::string& text : texts) EXPECT_NE(RefLanguage::cacheMap.Find(text), nullptr) << text;
}
