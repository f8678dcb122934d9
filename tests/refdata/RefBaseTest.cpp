/*
 * Checks how table cells become typed fields and what is logged when a cell does not fit. RefProbe
 * has a column of each kind; Load sends text through D2TableMgr into its static cacheMap, where
 * the loader calls LoadByLine for each row. The getters turn a bad cell into a default value, and
 * the tests compare the values and the error lines together.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "refdata/parser/D2TableMgr.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/parser/RefBase.h"
#include "refdata/parser/RefRow.h"

namespace {

// A row that reads one column of each kind.
class RefProbe : public RefRow<RefProbe> {
public:
    int Id = 0;
    int Count = 0;
    float Rate = 0;
    bool Flag = false;
    std::string Name;
    FactoryType Kind{};
    std::vector<int> Ids;

    // The loader looks for this column as the key of the table.
    std::string GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const RowMap& value, int _line) override {
        // Must come before the getters: they are given a column name alone and depend on the base
        // class knowing the current row. Their order below is also the order of the error lines,
        // which some tests check by index.
        RefBase::LoadByLine(value, _line);
        Id = GetInt("Id");
        Count = GetInt("Count");
        Rate = GetFloat("Rate");
        Flag = GetBool("Flag");
        Name = GetString("Name");
        Kind = GetEnum<FactoryType>("Kind");
        Ids = GetList<int>("Ids");
    }
};

constexpr const char* kHeader = "desc\nId\tCount\tRate\tFlag\tName\tKind\tIds\n";

class RefBaseTest : public ::testing::Test {
protected:
    // The map is static and shared by all tests of this fixture, so it is emptied before and after
    // each one.
    void SetUp() override { RefProbe::cacheMap.Clear(); }
    void TearDown() override { RefProbe::cacheMap.Clear(); }

    // Returns the first row, so the text must hold at least one that loads. The reference points
    // into cacheMap and ends with the next Load. Clearing the log first leaves just this load's
    // messages.
    const RefProbe& Load(const std::string& rows, const std::string& header = kHeader) {
        RefProbe::cacheMap.Clear();
        log.Clear();
        D2TableMgr::LoadByTable(RefProbe::cacheMap, D2TableMgr::LoadTableByText("probe", header + rows));
        return *RefProbe::cacheMap.At(0).second;
    }
    // Leaves out the messages about whole tables. rfind with position 0 matches a prefix only, so
    // a cell error that merely contains "LoadTable:" would stay.
    std::vector<std::string> CellErrors() const {
        std::vector<std::string> errors;
        for (const std::string& e : log.Errors())
            if (e.rfind("LoadTable:", 0) != 0) errors.push_back(e);
        return errors;
    }

    LogCapture log;
};

}  // namespace

TEST_F(RefBaseTest, WellFormedRowLoadsEveryColumnQuietly) {
    const RefProbe& r = Load("1\t12\t2.5\tTRUE\tHen house\tcow\t3;4;5\n");
    EXPECT_EQ(r.Id, 1);
    EXPECT_EQ(r.Count, 12);
    EXPECT_FLOAT_EQ(r.Rate, 2.5f);
    EXPECT_TRUE(r.Flag);
    EXPECT_EQ(r.Name, "Hen house");
    EXPECT_EQ(r.Kind, FactoryType::Cow);
    EXPECT_EQ(r.Ids, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(r.line, 3);
    EXPECT_TRUE(CellErrors().empty());
    // The parsed table is a temporary inside Load; a pointer kept to its row would dangle
    // afterwards.
    EXPECT_EQ(RefBase::lineValue, nullptr);
}

TEST_F(RefBaseTest, EmptyCellsTakeDefaultsQuietly) {
    const RefProbe& r = Load("1\t\t\t\t\t\t\n");
    EXPECT_EQ(r.Count, 0);
    EXPECT_EQ(r.Rate, 0.0f);
    EXPECT_FALSE(r.Flag);
    EXPECT_EQ(r.Name, "");
    EXPECT_EQ(static_cast<int>(r.Kind), 0);
    EXPECT_TRUE(r.Ids.empty());
    EXPECT_TRUE(CellErrors().empty());
}

TEST_F(RefBaseTest, IntHolding2Point5ReadsZeroQuietly) {
    const RefProbe& r = Load("1\t2.5\t2.5\t\t\t\t\n");
    // The fraction is not cut to 2: the whole cell counts as unreadable and gives 0, while the
    // float column takes the same text.
    EXPECT_EQ(r.Count, 0);
    EXPECT_FLOAT_EQ(r.Rate, 2.5f);
    EXPECT_TRUE(CellErrors().empty());
}

TEST_F(RefBaseTest, BoolHoldingOneIsReportedAndReadsFalse) {
    const RefProbe& r = Load("1\t\t\t1\t\t\t\n");
    EXPECT_FALSE(r.Flag);
    // Flags are written as words, in any case as "TRUE" above shows; a digit is an error.
    EXPECT_EQ(CellErrors(), (std::vector<std::string>{"表\"RefProbe\"：第3行第Flag列数据填写错误: 1"}));
}

TEST_F(RefBaseTest, EnumCells) {
    struct Case {
        const char* cell;
        int value;
        bool reported;
    };
    for (const Case& c :
         {Case{"sheep", 3, false}, Case{"CHICKEN", 1, false}, Case{"2", 2, false}, Case{"Duck", 0, true}}) {
        // Five tabs after the id put the cell in the sixth column, Kind. Names match in any case
        // and numbers are accepted, so "sheep" gives 3 and "2" gives 2.
        const RefProbe& r = Load(std::string("1\t\t\t\t\t") + c.cell + "\t\n");
        EXPECT_EQ(static_cast<int>(r.Kind), c.value) << c.cell;
        std::vector<std::string> expected;
        if (c.reported)
            expected.push_back(std::string("字段名Kind:填写错误 FactoryType枚举不存在") + c.cell +
                               "这个值, 将返回一个默认值");
        EXPECT_EQ(CellErrors(), expected) << c.cell;
    }
}

TEST_F(RefBaseTest, MissingColumnsAreReportedOncePerRowAndTakeDefaults) {
    Load("1\n2\n", "desc\nId\n");
    ASSERT_EQ(RefProbe::cacheMap.size(), 2u);
    const RefProbe& second = *RefProbe::cacheMap.At(1).second;
    EXPECT_EQ(second.Id, 2);
    EXPECT_EQ(second.Count, 0);
    EXPECT_EQ(second.Name, "");
    std::vector<std::string> errors = CellErrors();
    EXPECT_EQ(errors.size(), 2u * 7u);  // six columns, the enumeration adding its own line, each row
    EXPECT_EQ(errors[0], "表\"RefProbe\"：第3行第Count列数据填写错误: ");
    EXPECT_EQ(errors[4], "表\"RefProbe\"：第3行第Kind列数据填写错误: ");
    EXPECT_EQ(errors[5], "字段名Kind:填写错误 FactoryType枚举不存在这个值, 将返回一个默认值");
    EXPECT_EQ(errors[7], "表\"RefProbe\"：第4行第Count列数据填写错误: ");
}

TEST_F(RefBaseTest, ListCellWithABadPieceReportsTheWholeCell) {
    const RefProbe& r = Load("1\t\t\t\t\t\t3;x;;5\n");
    // Each piece keeps its position. The empty piece becomes 0 quietly, while "x" becomes 0 and
    // causes two messages, one for the piece and one for the cell.
    EXPECT_EQ(r.Ids, (std::vector<int>{3, 0, 0, 5}));
    EXPECT_EQ(CellErrors(),
              (std::vector<std::string>{
                  "ParseValue type:Int32, value:x, failed: Input string was not in a correct format.",
                  "表\"RefProbe\"：第3行第Ids列数据填写错误: 3;x;;5"}));
}

TEST_F(RefBaseTest, ParseValueByType) {
    EXPECT_EQ(RefBase::ParseValue<int>(" 42 "), 42);
    EXPECT_EQ(RefBase::ParseValue<int>(""), 0);
    EXPECT_EQ(RefBase::ParseValue<int>("  "), 0);
    // Too large for 32 bits, so the value shows that the parse is done in the wider type.
    EXPECT_EQ(RefBase::ParseValue<std::int64_t>("9000000000"), 9000000000LL);
    EXPECT_EQ(RefBase::ParseValue<float>("0"), 0.0f);
    EXPECT_EQ(RefBase::ParseValue<float>("1.25"), 1.25f);
    EXPECT_EQ(RefBase::ParseValue<bool>("False"), false);
    EXPECT_EQ(RefBase::ParseValue<std::string>(" a b "), "a b");
    // An unknown name gives no value at all, unlike empty text, which gives the type's default.
    // "wool" is a product but not a factory.
    EXPECT_EQ(RefBase::ParseValue<FactoryType>("wool"), std::nullopt);
    EXPECT_EQ(RefBase::ParseValue<ProductType>("wool"), ProductType::Wool);
    EXPECT_EQ(RefBase::ParseValue<ProductType>(""), ProductType{});
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "ParseValue type:FactoryType, value:wool, failed: Requested value 'wool' was not found."}));
}

TEST_F(RefBaseTest, ListOfAnyTextBySeparator) {
    RefProbe probe;
    EXPECT_EQ(probe.GetList<float>("1.5|2", '|'), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_TRUE(probe.GetList<int>("", ',').empty());
    EXPECT_EQ(probe.GetList<int>("1,b", ','), (std::vector<int>{1, 0}));
    std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    // Text passed in directly is reported when empty, whereas an empty list cell in a row is not.
    // The other two messages come from "1,b": first the piece, then the whole text.
    EXPECT_EQ(errors[0], "原字符串：为空");
    EXPECT_EQ(errors[2], "字符串转换失败,原字符串为1,b");
}
