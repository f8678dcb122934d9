/*
 * Checks the catalogue of save keys: how a pattern matches a key, that patterns do not overlap,
 * and that the documentation page made from the catalogue is up to date. The overlap test turns
 * each pattern into a concrete key with Sample and expects Find to lead back to the same entry.
 * The page test compares the file on disk with Markdown() and can also write it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "frame/save/SaveKeyCatalogue.h"

namespace {

TEST(SaveKeyCatalogue, PatternsMatchWholeKeysOnly) {
    struct Case {
        const char* pattern;
        const char* key;
        bool matches;
    };
    // {N} needs at least one digit, and nothing may follow the end of the pattern. {NAME} also
    // takes digits and underscores, as in "Boost_x2", but not an empty text.
    for (const Case& c : {
             Case{"FLOOR_LEVEL_{N}_{N}", "FLOOR_LEVEL_1_12", true},
             Case{"FLOOR_LEVEL_{N}_{N}", "FLOOR_LEVEL_1_", false},
             Case{"FLOOR_LEVEL_{N}_{N}", "FLOOR_LEVEL_1_2x", false},
             Case{"{N}_UpgradeLv", "27_UpgradeLv", true},
             Case{"{N}_UpgradeLv", "_UpgradeLv", false},
             Case{"Factory_FACTORY_COIN_KEY{N}", "Factory_FACTORY_COIN_KEY12", true},
             Case{"BoostBackpack_{NAME}", "BoostBackpack_Boost_x2", true},
             Case{"AdBudgetCount_{NAME}", "AdBudgetCount_skip_unlock_time", true},
             Case{"AdBudgetCount_{NAME}", "AdBudgetCount_", false},
             Case{"Gold", "Gold2", false},
             Case{"Gold", "Gold", true},
         })
        EXPECT_EQ(SaveKeyCatalogue::Matches(c.pattern, c.key), c.matches) << c.pattern << " ~ " << c.key;
}

// A key written from a pattern ("FLOOR_LEVEL_7_7") is found under that pattern, not an earlier one.
std::string Sample(std::string_view pattern) {
    std::string key(pattern);
    // Each search starts again from the front. It ends because neither replacement contains a
    // placeholder.
    for (auto [from, to] : {std::pair{"{NAME}", "x"}, {"{N}", "7"}})
        for (std::size_t at; (at = key.find(from)) != std::string::npos;)
            key.replace(at, std::strlen(from), to);
    return key;
}

TEST(SaveKeyCatalogue, EachPatternIsListedOnceAndNoKeyFitsTwo) {
    std::set<std::string_view> seen;
    for (const auto& k : SaveKeyCatalogue::Keys()) {
        EXPECT_TRUE(seen.insert(k.pattern).second) << k.pattern;
        // Compares addresses, not contents, so Find must return a pointer into the very table that
        // Keys() hands out.
        EXPECT_EQ(SaveKeyCatalogue::Find(Sample(k.pattern)), &k) << k.pattern << " is shadowed";
    }
}

// docs/save-format.md is made from the catalogue; BARNSTACK_WRITE_SAVE_FORMAT=1 writes it.
TEST(SaveKeyCatalogue, TheSaveFormatPageIsCurrent) {
    const char* resources = std::getenv("BARNSTACK_RESOURCES");
    ASSERT_TRUE(resources);
    std::filesystem::path page = std::filesystem::path(resources).parent_path() / "docs" / "save-format.md";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // page before it is read back below.
    if (std::getenv("BARNSTACK_WRITE_SAVE_FORMAT")) std::ofstream(page) << SaveKeyCatalogue::Markdown();
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), SaveKeyCatalogue::Markdown())
        << page << " is stale: run the test with BARNSTACK_WRITE_SAVE_FORMAT=1";
}

}  // namespace
