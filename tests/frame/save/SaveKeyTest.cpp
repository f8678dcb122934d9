/*
 * Checks how SaveKey::Fill builds a stored key from a pattern and its parts, and that
 * SaveKeyCatalogue::Find leads from the built key back to that pattern. The enumerations at the
 * top serve as parts and as compile-time probes of the KeyEnum rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/save/SaveKey.h"
#include "frame/save/SaveKeyCatalogue.h"

// Far leaves a wide gap after Second and must still be written by its name.
enum class KeyProbe : int { First = 0, Second = 1, Far = 300 };
BS_ENUM_NAMES(KeyProbe, First, Second, Far);
// A member added without a name, next to the others or well past them, fails KeyEnum.
enum class UnnamedNext : int { First = 0, Second = 1, Third = 2 };
BS_ENUM_NAMES(UnnamedNext, First, Third);
enum class UnnamedFar : int { First = 0, Late = 250 };
BS_ENUM_NAMES(UnnamedFar, First);

// Settled at compile time: if KeyEnum stopped noticing a nameless member, the build would break
// here. UnnamedNext leaves out Second, between two named members, and UnnamedFar leaves out Late
// at 250.
static_assert(KeyEnum<KeyProbe>);
static_assert(!KeyEnum<UnnamedNext>);
static_assert(!KeyEnum<UnnamedFar>);

namespace {

TEST(SaveKey, FillPutsThePartsInOrder) {
    struct Case {
        std::string key;
        const char* expected;
    };
    // Parts can be numbers, text or enumeration members, also mixed in one key. A negative number
    // keeps its sign, and a pattern without placeholders takes an empty list.
    for (const Case& c : {
             Case{SaveKey::Fill(SaveKey::kFloorLevel, {12, 1}), "FLOOR_LEVEL_12_1"},
             Case{SaveKey::Fill(SaveKey::kUpgradeLevel, {27}), "27_UpgradeLv"},
             Case{SaveKey::Fill(SaveKey::kFactoryCoin, {-3}), "Factory_FACTORY_COIN_KEY-3"},
             Case{SaveKey::Fill(SaveKey::kWorldStat, {"cashEarned", 101}), "Stats_cashEarned_101"},
             Case{SaveKey::Fill(SaveKey::kAdBudgetCount, {"skip_unlock_time"}),
                  "AdBudgetCount_skip_unlock_time"},
             Case{SaveKey::Fill(SaveKey::kBoostLastTime, {KeyProbe::Far}), "BoostLastTime_Far"},
             Case{SaveKey::Fill(SaveKey::kFactoryCounter, {KeyProbe::Second, 11}), "Second_11"},
             // A value that is no member (a bad table cell) writes its number, as it always has.
             Case{SaveKey::Fill(SaveKey::kCounter, {static_cast<KeyProbe>(7)}), "7"},
             Case{SaveKey::Fill(SaveKey::kGold, {}), "Gold"},
         })
        EXPECT_EQ(c.key, c.expected);
}

TEST(SaveKey, FilledKeysAreFoundUnderTheirPattern) {
    // The overload that fills an existing string has to replace the old content, not append to it.
    std::string reused = "left over";
    SaveKey::Fill(reused, SaveKey::kStat, {KeyProbe::First});
    EXPECT_EQ(reused, "Stats_First");
    // "Stats_First" and "Stats_First_101" begin alike, yet each must be found under its own
    // pattern.
    for (auto [key, pattern] :
         {std::pair{reused, SaveKey::kStat},
          {SaveKey::Fill(SaveKey::kWorldStat, {KeyProbe::First, 101}), SaveKey::kWorldStat},
          {SaveKey::Fill(SaveKey::kNestCard, {3, 0}), SaveKey::kNestCard}}) {
        const SaveKeyCatalogue::Key* entry = SaveKeyCatalogue::Find(key);
        ASSERT_TRUE(entry) << key;
        EXPECT_EQ(entry->pattern, pattern) << key;
    }
}

}  // namespace
