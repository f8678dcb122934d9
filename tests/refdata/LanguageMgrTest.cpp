/*
 * Checks which languages ship, which one a game starts in and what choosing another does. The
 * table is loaded from text into RefLanguage's static map; LanguageMgr then weighs the stored code
 * against the device's languages. Device languages go by name, such as "German", while the store
 * and the table columns use codes, such as "DE".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MemoryStoreTest.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "frame/core/SingletonRegistry.h"
#include "platform/core/Device.h"
#include "refdata/parser/D2TableMgr.h"
#include "refdata/tables/LanguageMgr.h"
#include "refdata/tables/RefLanguage.h"

namespace {

// English, Chinese and German texts; the Japanese column is there but empty, so it does not ship.
constexpr const char* kTable = "desc\nKey\tEN\tCN\tDE\tJA\nShop\tSHOP\t商店\tLADEN\t\nBye\t\t再见\t\t\n";

class LanguageMgrTest : public MemoryStoreTest {
protected:
    void SetUp() override {
        MemoryStoreTest::SetUp();
        engine::Services::Get().device = &device;
        RefLanguage::cacheMap.Clear();
        D2TableMgr::LoadByTable(RefLanguage::cacheMap, D2TableMgr::LoadTableByText("language", kTable));
    }
    void TearDown() override {
        RefLanguage::cacheMap.Clear();
        // The current language is static like the map, so it is put back for the tests that
        // follow.
        RefLanguage::SetCurLang("English");
        // Services holds a plain pointer to this fixture's device, which must not outlast it.
        engine::Services::Get().device = nullptr;
        SingletonRegistry::ResetAll();
        MemoryStoreTest::TearDown();
    }

    engine::Device device;
};

TEST_F(LanguageMgrTest, ShipsTheColumnsWithTexts) {
    // One text is enough for a column to ship: DE lacks "Bye" and EN has an empty cell there, yet
    // both count.
    EXPECT_EQ(RefLanguage::ShippedCodes(), (std::vector<std::string>{"EN", "CN", "DE"}));
    EXPECT_EQ(LanguageMgr::OwnName("DE"), "Deutsch");
    EXPECT_EQ(LanguageMgr::OwnName("CN"), "简体中文");
}

// A new game reads the first of the device's languages that ships, else English; the
// player's stored choice wins while it ships.
TEST_F(LanguageMgrTest, StartsInTheDevicesLanguageOrTheStoredChoice) {
    struct Case {
        std::vector<std::string> device;
        const char* stored;
        const char* code;
    };
    const Case cases[] = {
        {{"German"}, "", "DE"},
        {{"French", "ChineseSimplified"}, "", "CN"},
        {{"Japanese"}, "", "EN"},  // an empty column is no language
        {{"ChineseTraditional"}, "", "EN"},
        {{"Korean"}, "", "EN"},
        {{"German"}, "CN", "CN"},
        {{"German"}, "JA", "DE"},  // no longer shipped: the device decides again
        {{"English"}, "xx'; DROP", "EN"},
    };
    // The same LanguageMgr serves all cases, so Init must read the device and the store afresh
    // each time. An empty stored code means no choice.
    for (const Case& c : cases) {
        device.SetLanguages(c.device);
        LocalSave::SetString(SaveKey::kLanguage, c.stored);
        LanguageMgr::Instance().Init();
        EXPECT_EQ(LanguageMgr::Instance().Code(), c.code) << c.device.front() << " " << c.stored;
    }
}

TEST_F(LanguageMgrTest, ChoosingStoresAppliesAndCycles) {
    LanguageMgr::Instance().Init();
    int changes = 0;
    Send::RegisterMsg(SendType::LangChange, this, [&](const MsgArgs&) { ++changes; });
    // A refused code sends no message. "JA" has no texts, and "de" fails because codes are
    // case-sensitive.
    EXPECT_FALSE(LanguageMgr::Instance().Choose("JA"));
    EXPECT_FALSE(LanguageMgr::Instance().Choose("de"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(LanguageMgr::Instance().Choose("DE"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalSave::GetString(SaveKey::kLanguage), "DE");
    EXPECT_EQ(RefLanguage::GetValue("Shop"), "LADEN");
    // The English cell is empty for this row too, so what comes back equals the key.
    EXPECT_EQ(RefLanguage::GetValue("Bye"), "Bye");  // no German text: the English one
    std::vector<std::string> cycle;
    // NextCode follows the shipped order EN, CN, DE and wraps, so from DE three steps lead back to
    // DE.
    for (int i = 0; i < 3; ++i) {
        LanguageMgr::Instance().Choose(LanguageMgr::Instance().NextCode());
        cycle.push_back(LanguageMgr::Instance().Code());
    }
    EXPECT_EQ(cycle, (std::vector<std::string>{"EN", "CN", "DE"}));
    // The handler refers to the local counter, so it must be gone before the test returns.
    Send::UnregisterMsg(SendType::LangChange, this);
}

}  // namespace
