#include <gtest/gtest.h>

#include "LogCapture.h"
#include "refdata/parser/D2TableMgr.h"

namespace {

// Keeps the table's own order, which is the order of the rows in the text.
std::vector<std::string> Keys(const TableInfo& table) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : table) keys.push_back(key);
    return keys;
}

// A missing key fails the test but still yields a valid, empty row, so the caller does not follow
// a null pointer. A found row lives inside the table, which must outlive the reference.
const RowMap& Row(const TableInfo& table, const std::string& key) {
    const RowMap* row = table.Find(key);
    EXPECT_NE(row, nullptr) << key;
    static const RowMap none;
    return row ? *row : none;
}

}  // namespace

TEST(D2TableMgrTest, WindowsLineEndsParseLikeLineFeeds) {
    LogCapture log;
    TableInfo lf = D2TableMgr::LoadTableByText("t", "desc\nA\tB\n1\tx\n2\ty\n");
    TableInfo crlf = D2TableMgr::LoadTableByText("t", "desc\r\nA\tB\r\n1\tx\r\n2\ty\r\n");
    EXPECT_EQ(Keys(lf), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Keys(crlf), Keys(lf));
    EXPECT_EQ(Row(crlf, "2"), (RowMap{{"A", "2"}, {"B", "y"}}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(D2TableMgrTest, BlankLineCountsOnlyWhenItHoldsACarriageReturn) {
    LogCapture log;
    // A line-feed file drops the blank, so the field line is the second non-empty line.
    TableInfo lf = D2TableMgr::LoadTableByText("t", "desc\n\nA\tB\n1\tx\n");
    EXPECT_EQ(Keys(lf), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(log.Errors().empty());

    // "\r" is line 2: skipped, so no field line is met before the first content line.
    TableInfo crlf = D2TableMgr::LoadTableByText("t", "desc\r\n\r\nA\tB\r\n1\tx\r\n");
    EXPECT_TRUE(crlf.empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"ParseTable fieldCnt null(fieldLine: 2), name: t"}));
}

TEST(D2TableMgrTest, ShortAndLongRows) {
    LogCapture log;
    // An empty middle cell keeps its place, a missing last cell reads as empty, and cells beyond
    // the third column are dropped, all without a report.
    TableInfo t = D2TableMgr::LoadTableByText("t", "desc\nA\tB\tC\n5\t\t7\n6\t6\n8\t1\t2\t3\t4\n");
    EXPECT_EQ(Row(t, "5"), (RowMap{{"A", "5"}, {"B", ""}, {"C", "7"}}));
    EXPECT_EQ(Row(t, "6"), (RowMap{{"A", "6"}, {"B", "6"}, {"C", ""}}));
    EXPECT_EQ(Row(t, "8"), (RowMap{{"A", "8"}, {"B", "1"}, {"C", "2"}}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(D2TableMgrTest, CellsAndNamesAreTrimmedButTheTextKeyIsNot) {
    TableInfo t = D2TableMgr::LoadTableByText("t", "desc\n A \t B\t\n 3 \t x \n");
    EXPECT_EQ(Keys(t), (std::vector<std::string>{" 3 "}));
    // The tab after B makes a third column with an empty name. The row has no cell for it, hence
    // the pair of empty strings.
    EXPECT_EQ(Row(t, " 3 "), (RowMap{{"A", "3"}, {"B", "x"}, {"", ""}}));
}

TEST(D2TableMgrTest, RepeatedColumnNameTakesTheLaterCell) {
    TableInfo t = D2TableMgr::LoadTableByText("t", "desc\nA\tB\tB\n1\tfirst\tsecond\n");
    EXPECT_EQ(Row(t, "1"), (RowMap{{"A", "1"}, {"B", "second"}}));
}

TEST(D2TableMgrTest, SingleCellRowIsAnEmptyLineUnlessTheTableHasOneColumn) {
    LogCapture log;
    TableInfo three = D2TableMgr::LoadTableByText("three", "desc\nA\tB\tC\n\r\n5\n6\t1\n");
    EXPECT_EQ(Keys(three), (std::vector<std::string>{"6"}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"这是一个空行,表:three , 行:4"}));

    log.Clear();
    TableInfo one = D2TableMgr::LoadTableByText("one", "desc\nA\n5\n");
    EXPECT_EQ(Row(one, "5"), (RowMap{{"A", "5"}}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(D2TableMgrTest, RepeatedTextKeyKeepsTheFirstRowAndReportsTheLine) {
    LogCapture log;
    TableInfo t = D2TableMgr::LoadTableByText("dup", "desc\nA\tB\n3\tfirst\n3\tsecond\n 3\tthird\n");
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"3", " 3"}));
    EXPECT_EQ(Row(t, "3").at("B"), "first");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "An item with the same key has already been added. Key: 3 dup : 键:3\tsecond , 行:4"}));
}

TEST(D2TableMgrTest, TablesWithoutRows) {
    LogCapture log;
    EXPECT_TRUE(D2TableMgr::LoadTableByText("t", "only a description\n").empty());
    EXPECT_TRUE(D2TableMgr::LoadTableByText("t", "").empty());
    EXPECT_TRUE(D2TableMgr::LoadTable("t", std::nullopt).empty());
    EXPECT_TRUE(log.All().empty());
}
