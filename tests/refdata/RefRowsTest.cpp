/*
 * Checks how tab-separated table text becomes typed rows and how lookups and translations behave
 * on good and bad input. LoadText feeds a literal table through D2TableMgr into a row class's
 * static cacheMap, which the tests then read directly or through GetRef and GetValue. Failures are
 * judged by the exact messages LogCapture holds. Because the caches, the current language and the
 * services outlive a test, the fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "frame/core/Send.h"
#include "frame/core/SingletonRegistry.h"
#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "refdata/parser/D2TableMgr.h"
#include "refdata/tables/RefCEOSkill.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefMap.h"
#include "refdata/tables/RefTipGift.h"
#include "refdata/tables/RefWorld.h"

namespace {

template <typename Row>
void LoadText(const std::string& text) {
    // Emptied first, so the sizes and orders a test checks come from this text alone.
    Row::cacheMap.Clear();
    D2TableMgr::LoadByTable(Row::cacheMap, D2TableMgr::LoadTableByText(D2TableMgr::TableName<Row>(), text));
}

// A row keyed by an enumeration, to see a key that does not parse end its table.
class RefKind : public RefRow<RefKind, FactoryType> {
public:
    // Zero until LoadByLine sets it.
    FactoryType Kind{};
    // Must match the header cell of the key column in the table text.
    std::string GetFirstKeyName() const override { return "Kind"; }
    void LoadByLine(const RowMap& value, int _line) override {
        RefBase::LoadByLine(value, _line);
        Kind = GetEnum<FactoryType>("Kind");
    }
};

class RefRowsTest : public ::testing::Test {
protected:
    // The maps are static: FloorRowReadsItsColumns loads floor 12, and
    // GetRefOfAMissingKeyLogsAndGivesNull would find it if it stayed. A new row type loaded here
    // needs its own Clear.
    void TearDown() override {
        RefFloor::cacheMap.Clear();
        RefWorld::cacheMap.Clear();
        RefMap::cacheMap.Clear();
        RefLanguage::cacheMap.Clear();
        RefKind::cacheMap.Clear();
        // A test may have pointed this at a local Device, which is already destroyed when TearDown
        // runs.
        engine::Services::Get().device = nullptr;
        RefLanguage::SetCurLang("English");
        SingletonRegistry::ResetAll();
    }

    // New for each test, so whole message lists can be compared.
    LogCapture log;
};

constexpr const char* kFloorHeader =
    "desc\nFloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tProductType\tTipModel\n";

}  // namespace

TEST_F(RefRowsTest, FloorRowReadsItsColumns) {
    LoadText<RefFloor>(std::string(kFloorHeader) +
                       "11\t2\t3\t1.5\tcow\t7\tMILK\t1\n12\t2\t4\t30\t\t7\t\t0\n");
    const RefFloor* f = RefFloor::GetRef(11);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Factory, 2);
    EXPECT_EQ(f->GrindRate, 3);
    // "1.5" is not cut to 1: text that is no whole number gives 0, while "30" below gives 30.
    EXPECT_EQ(f->UnlockTime, 0.0f);  // read as a whole number
    EXPECT_EQ(f->FactoryType, FactoryType::Cow);
    EXPECT_EQ(f->ProductID, 7);
    EXPECT_EQ(f->ProductType, ProductType::Milk);
    EXPECT_EQ(f->TipModel, 1);
    EXPECT_EQ(RefFloor::GetRef(12)->UnlockTime, 30.0f);
    // An empty enum cell that is not the key gives 0 and logs no error.
    EXPECT_EQ(static_cast<int>(RefFloor::GetRef(12)->FactoryType), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RefRowsTest, MapNameFillsWorldNameInWorldsAndMapNameInMaps) {
    LoadText<RefWorld>("desc\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n100\t1\tMeadow\t1\t3\n");
    LoadText<RefMap>("desc\nIndex\tMapName\tShowZoo\tFactoryType\n1\tBarn\ttrue\tChicken\n");
    EXPECT_EQ(RefWorld::GetRef(100)->WorldName, "Meadow");
    EXPECT_EQ(RefWorld::GetRef(100)->EndFactory, 3);
    EXPECT_EQ(RefMap::GetRef(1)->MapName, "Barn");
    EXPECT_TRUE(RefMap::GetRef(1)->ShowZoo);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RefRowsTest, GetRefOfAMissingKeyLogsAndGivesNull) {
    EXPECT_EQ(RefFloor::GetRef(12), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"error RefFloor key:12"}));
}

TEST_F(RefRowsTest, SameIntegerKeyLastRowWinsInTheFirstRowsPlace) {
    LoadText<RefFloor>(std::string(kFloorHeader) + "3\t1\n1\t1\n 3\t2\nx\t9\n");
    std::vector<int> keys;
    for (const auto& [key, row] : RefFloor::cacheMap) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(RefFloor::GetRef(3)->Factory, 2);
    EXPECT_EQ(RefFloor::GetRef(3)->line, 5);
    EXPECT_EQ(RefFloor::GetRef(0)->Factory, 9);  // a key that is no number is 0
    EXPECT_EQ(log.Infos().back(), "LoadTable:<floor> end !!! cnt:3");
}

TEST_F(RefRowsTest, TableNamesComeFromTheClassNames) {
    EXPECT_EQ(D2TableMgr::TableName<RefFloor>(), "floor");
    EXPECT_EQ(D2TableMgr::TableName<RefCEOSkill>(), "ceoskill");
    EXPECT_EQ(D2TableMgr::TableName<RefTipGift>(), "tipgift");
}

TEST_F(RefRowsTest, KeyThatCannotBeReadEndsTheTableButKeepsTheRowsBefore) {
    LoadText<RefKind>("desc\nKind\nchicken\nsheep\nDuck\ncow\n");
    EXPECT_EQ(RefKind::cacheMap.size(), 2u);
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"LoadTable:<kind> stopped at line 5: key \"Duck\" is no FactoryType"}));
    EXPECT_EQ(log.Infos().back(), "LoadTable:<kind> end !!! cnt:2");

    // Drops the first table's error, since the next check compares the whole list.
    log.Clear();
    LoadText<RefLanguage>("desc\nCN\n你好\n");
    EXPECT_TRUE(RefLanguage::cacheMap.empty());
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"LoadTable:<language> stopped at line 3: key column \"Key\" is missing"}));
}

TEST_F(RefRowsTest, LanguageWithoutATableGivesTheKey) {
    EXPECT_EQ(RefLanguage::GetValue("Shop"), "Shop");
    // A missing text is logged as info, unlike the error GetRef logs for a missing row.
    EXPECT_EQ(log.Infos(), (std::vector<std::string>{"error RefLanguage key:Shop"}));
    EXPECT_EQ(RefLanguage::GetValue(""), "");
}

TEST_F(RefRowsTest, LanguageRowsTakeTheDeviceLanguage) {
    engine::Device device;
    device.SetLanguage("ChineseSimplified");
    // Set before the load, which is when the language is taken from the device.
    engine::Services::Get().device = &device;
    int changes = 0;
    Send::RegisterMsg(SendType::LangChange, this, [&](const MsgArgs&) { ++changes; });

    // The doubled backslash puts a backslash and an n in the cell, as a real line break would end
    // the row. GetValue takes the key in that form and returns real line breaks.
    LoadText<RefLanguage>("desc\nKey\tCN\nHello\\nthere\t你好\\n朋友\nBye {0}\t\n");
    EXPECT_EQ(RefLanguage::CurLang(), "ChineseSimplified");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(RefLanguage::GetValue("Hello\\nthere"), "你好\n朋友");
    log.Clear();
    EXPECT_EQ(RefLanguage::GetValue("Bye {0}"), "Bye {0}");  // no Chinese text: the key, quietly
    EXPECT_TRUE(log.All().empty());

    RefLanguage::SetCurLang("English");
    // The table has no EN column, so English gives the key, with its line break expanded too.
    EXPECT_EQ(RefLanguage::GetValue("Hello\\nthere"), "Hello\nthere");
    EXPECT_EQ(RefLanguage::GetValueParam("Bye {0}", {"Dolly"}), "Bye Dolly");
    EXPECT_EQ(RefLanguage::GetValueParam("Bye {0}", {2.5}), "Bye 2.5");
    EXPECT_EQ(log.Infos().front(), "Set Language :English");
}

// Each language reads its own column, an empty one reads English, and English falls back to
// the key; a screen text reads through the table only when it is a key.
TEST_F(RefRowsTest, LanguageColumnsByCodeAndTheShownText) {
    LoadText<RefLanguage>(
        "desc\nKey\tEN\tCN\nNot much cash\tNot enough coins\t现金不足\nMax\tMAX\t\nGO\t\t前往\n"
        "A\\nB\tA, then\\nB\t\n");
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    // "Max" has no Chinese text and French has no column, so both read EN; "GO" has no EN and
    // gives its key. The last two cases reach one row by the escaped and the real line break.
    const Case cases[] = {
        {"English", "Not much cash", "Not enough coins"},
        {"Chinese", "Not much cash", "现金不足"},
        {"Chinese", "Max", "MAX"},
        {"English", "GO", "GO"},
        {"ChineseSimplified", "GO", "前往"},
        {"French", "Max", "MAX"},
        {"English", "A\\nB", "A, then\nB"},
        {"English", "A\nB", "A, then\nB"},
    };
    for (const Case& c : cases) {
        RefLanguage::SetCurLang(c.language);
        EXPECT_EQ(RefLanguage::GetValue(c.key), c.text) << c.language << " " << c.key;
        EXPECT_EQ(RefLanguage::Shown(c.key), c.text) << c.language << " " << c.key;
    }
    RefLanguage::SetCurLang("English");
    log.Clear();
    const std::string number = "1.5K";
    // Compares addresses: Shown returns a reference to its own argument here, so the string passed
    // must outlive the result.
    EXPECT_EQ(&RefLanguage::Shown(number), &number);  // not a key: the text itself, quietly
    EXPECT_TRUE(log.All().empty());
    EXPECT_EQ(RefLanguage::GetValueParam("Max", {}), "MAX");
}
