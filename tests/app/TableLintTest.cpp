/*
 * Checks the table lint against the shipped tables, which must give no finding, and against copies
 * with one thing broken, which must give the expected one. A case copies the refdata folder to a
 * temporary place, edits one table as text, runs TableLint on the copy and looks for a finding by
 * its start and a part of its wording. The shipped files are only read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/TableLint.h"

namespace fs = std::filesystem;

namespace {

fs::path ShippedResources() {
    // Without the variable the folder is taken relative to the working directory.
    const char* dir = std::getenv("BARNSTACK_RESOURCES");
    return dir ? fs::path(dir) : fs::path("resources");
}

std::string Read(const fs::path& file) {
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened reads
    // as empty text.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& file, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the lint reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Rewrites the line of a table whose first cell is `key`; an empty replacement drops it.
std::string ReplaceRow(const std::string& text, const std::string& key, const std::string& replacement) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        // The tab belongs to the match: key "2" finds the row "2\t..." but not "20\t...".
        if (line.rfind(key + "\t", 0) == 0) {
            if (replacement.empty()) continue;
            line = replacement;
        }
        // getline takes the line end off, so it is put back; the last line gets one even if it had
        // none.
        out += line + "\n";
    }
    return out;
}

// Both conditions must hold for the same finding: it begins with `start` and contains `part`
// somewhere.
bool HasFinding(const std::vector<std::string>& findings, const std::string& start, const std::string& part) {
    for (const std::string& f : findings) {
        if (f.rfind(start, 0) == 0 && f.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& findings) {
    std::string all;
    for (const std::string& f : findings) all += f + "\n";
    return all;
}

TEST(TableLintTest, ShippedTablesLintClean) {
    std::vector<std::string> findings = TableLint(ShippedResources()).Run();
    EXPECT_TRUE(findings.empty()) << Joined(findings);
    // The same tables through the command's entry point: 0 means no findings, and the broken
    // copies below expect 1.
    EXPECT_EQ(RunLint(ShippedResources().string()), 0);
}

struct Breakage {
    // Also names the test and its temporary folder, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    const char* table;
    // Takes the whole text of the table and returns the whole new text.
    std::function<std::string(const std::string&)> edit;
    const char* findingStart;  // "table row column" of the expected finding
    const char* findingPart;
};

class BrokenTablesTest : public ::testing::TestWithParam<Breakage> {
protected:
    void SetUp() override {
        copy_ = fs::path(::testing::TempDir()) / ("lint_" + std::string(GetParam().name));
        // Clears what a run that was cut short may have left; a folder that is not there is no
        // error.
        fs::remove_all(copy_);
        fs::create_directories(copy_);
        fs::copy(ShippedResources() / "refdata", copy_ / "refdata", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(copy_); }

    fs::path copy_;
};

TEST_P(BrokenTablesTest, IsReportedWithTableRowAndColumn) {
    const Breakage& b = GetParam();
    fs::path file = copy_ / "refdata" / (std::string(b.table) + ".txt");
    Write(file, b.edit(Read(file)));
    std::vector<std::string> findings = TableLint(copy_).Run();
    EXPECT_TRUE(HasFinding(findings, b.findingStart, b.findingPart)) << Joined(findings);
    EXPECT_EQ(RunLint(copy_.string()), 1);
}

std::function<std::string(const std::string&)> Row(std::string key, std::string replacement) {
    // Key and replacement are captured by value, because the edit runs long after the arguments of
    // Row are gone.
    return [key, replacement](const std::string& text) { return ReplaceRow(text, key, replacement); };
}

// An empty replacement drops the row, another one takes its place. The finding need not sit on the
// edited row: without floor 37, factory 4 has 9 floors, and that is reported at floor 31. A "-" in
// the expected start stands where no single row or column is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTablesTest,
    ::testing::Values(
        Breakage{"missing_floor", "floor", Row("37", ""), "floor 31 Factory", "factory 4 has 9 floors"},
        Breakage{"duplicate_multiple", "boost", Row("2", "2\tBoost_x4\t2\t900\tboost_x4"), "boost 2 Multiple",
                 "also the multiple of row 1"},
        Breakage{"boost_type_without_row", "boost", Row("9", ""), "boost - BoostType",
                 "Boost_x1000 has no row"},
        Breakage{"decimal_unlock_minutes", "floor", Row("20", "20\t2\t13\t32.5\tCow\t2\tMilk\t2"),
                 "floor 20 UnlockTime", "whole minutes"},
        Breakage{"world_gap", "world", Row("101", "102\t2\tWillow Creek\t4\t6"), "world 102 Index",
                 "expected 101"},
        Breakage{"missing_map", "map", Row("5", ""), "map 5 Index", "no map row"},
        Breakage{"unknown_skill", "ceo",
                 Row("2", "2\tBernard Moo\t3,44\t20\t15\tceo_bernard\tx\t2\tDairy Barn"), "ceo 2 Skills",
                 "\"44\" names no skill row"},
        Breakage{"shop_boost_missing", "shop", Row("11", "11\tDiamond\tBoost\t20\t99\tx2 30-min"),
                 "shop 11 Value", "boost item 99"},
        Breakage{"mission_factory_missing", "mission",
                 Row("8", "8\tReachFloor\tSingle\t42\t5\tOpen floor {1} in factory {0}\tDiamond\t10"),
                 "mission 8 FactorId", "factory 42"},
        Breakage{"upgrade_world_missing", "upgrade",
                 Row("101",
                     "101\t107\tCommon\tMarket Stalls\tresearch_price\tx\t500\t0.03\tProductPrice\t30\t1.0"),
                 "upgrade 101 WorldID", "world 107"},
        Breakage{"achievement_world_missing", "achievement",
                 Row("101", "101\t99\tProduct\tx\t0\t100\t1.2\t1.0"), "achievement 101 WorldID", "world 99"},
        Breakage{"product_level_missing", "product", Row("25", ""), "product 25 Lv", "level 25 is missing"},
        Breakage{"units_too_short", "units",
                 [](const std::string& text) {
                     std::string out = text;
                     // Drops keys 20 to 102, so the units that remain end before the largest cost.
                     // A key without a row changes nothing.
                     for (int key = 20; key <= 102; ++key) out = ReplaceRow(out, std::to_string(key), "");
                     return out;
                 },
                 "units - Part", "the largest cost"},
        Breakage{"bad_enum_cell", "floor", Row("12", "12\t2\t6\t8\tCow\t2\tMilke\t2"), "floor 12 -", "Milke"},
        // A range the floor table cannot have is one finding, found at once.
        Breakage{"huge_world_range", "world", Row("103", "103\t4\tLast\t10\t2147483647"),
                 "world 103 EndFactory", "factories 13 to 2147483647 have no floors"},
        // Ids at the end of int are priced wide, not overflowed.
        Breakage{"start_factory_at_int_max", "world",
                 Row("102", "102\t3\tFrost Hollow\t2147483647\t2147483647"), "world 102 StartFactory",
                 "expected 7"},
        Breakage{"nan_skill", "ceoskill", Row("2", "2\tProfits\tFloor profits {0}%\tnan"), "ceoskill 2 -",
                 "nan"},
        Breakage{"infinite_speed", "product", Row("3", "3\tinf"), "product 3 -", "inf"}),
    [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

// Weights that add up past the largest int are summed wide, in the lint as in the game.
TEST(TableLintTest, HugeSpinWeightsAreSummedWideAndReported) {
    fs::path copy = fs::path(::testing::TempDir()) / "lint_huge_spin";
    // Needed at the start as well as at the end: a failed ASSERT leaves the test before the last
    // line removes the folder.
    fs::remove_all(copy);
    fs::create_directories(copy);
    fs::copy(ShippedResources() / "refdata", copy / "refdata", fs::copy_options::recursive);
    fs::path file = copy / "refdata" / "spin.txt";
    std::string text = Read(file);
    // Two weights of 2147483647 add up to 4294967294, more than a 32-bit int holds.
    text = ReplaceRow(text, "1", "1\tCoin\t300\t2147483647");
    text = ReplaceRow(text, "2", "2\tDiamond\t5\t2147483647");
    Write(file, text);
    std::vector<std::string> findings = TableLint(copy).Run();
    // Exactly one: the edited rows must set off no other check. The ASSERT also stops the test
    // here with the findings printed.
    ASSERT_EQ(findings.size(), 1u) << Joined(findings);
    EXPECT_TRUE(HasFinding(findings, "spin - Probability", "past 2147483647"));
    fs::remove_all(copy);
}

// A missing folder must come back as findings, one for a missing table, and not end the run at the
// first; two tables stand in for the rest.
TEST(TableLintTest, MissingFolderReportsEveryTable) {
    std::vector<std::string> findings = TableLint(fs::path(::testing::TempDir()) / "no_such_resources").Run();
    EXPECT_TRUE(HasFinding(findings, "floor - -", "missing"));
    EXPECT_TRUE(HasFinding(findings, "language - -", "missing"));
}

}  // namespace
