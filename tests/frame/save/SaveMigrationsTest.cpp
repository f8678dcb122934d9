/*
 * Runs save migrations on an in-memory store and checks which steps are applied, what happens to
 * the values and which version is recorded. A save carries its version under a key of its own; Run
 * compares it with the steps, applies the later ones in order and returns the version reached.
 * Most tests use a small table that continues the game's own numbering with two chained renames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MemoryStoreTest.h"

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/SaveMigrations.h"

namespace {

// Two renames after the game's own steps: 4 moves OldCoin to Coin, 5 moves Coin to FactoryCoin.
const int kLast = SaveMigrations::Current();
// The first row has no action and just stands for the version the game has reached. kLast must be
// defined above the table, since objects at this level in one source file are initialised from top
// to bottom.
const SaveMigrations::Step kTestSteps[] = {
    {kLast, "the game's last step", "-", nullptr},
    {kLast + 1, "test rename", "OldCoin -> Coin", [] { LocalSave::RenameKey("OldCoin", "Coin"); }},
    {kLast + 2, "test rename", "Coin -> FactoryCoin", [] { LocalSave::RenameKey("Coin", "FactoryCoin"); }},
};

class SaveMigrationsTest : public MemoryStoreTest {
protected:
    int Run() { return SaveMigrations::Run(kTestSteps); }
    // -1 stands for a save with no version recorded.
    int Version() const { return store.GetInt(SaveKey::kSaveVersion, -1); }
};

TEST_F(SaveMigrationsTest, TheGameRecordsItsVersionOnAFreshOrUnversionedSave) {
    // A value without a version key makes this an unversioned save. Its content must survive the
    // first run.
    store.SetString("Gold", "4200");
    SaveMigrations::Run(SaveMigrations::Steps());
    EXPECT_EQ(Version(), SaveMigrations::Current());
    EXPECT_EQ(store.GetString("Gold"), "4200");
    // Starts at 1 to compare neighbours. The strict comparison also rules out two steps with the
    // same version.
    for (std::size_t i = 1; i < SaveMigrations::Steps().size(); ++i)
        EXPECT_LT(SaveMigrations::Steps()[i - 1].version, SaveMigrations::Steps()[i].version)
            << "steps out of order";
}

TEST_F(SaveMigrationsTest, RenamesRunOnceInOrderKeepingTheType) {
    // From kLast both renames are due: "120" goes from OldCoin to Coin and on to FactoryCoin
    // within one run, and is still a string at the end.
    store.SetInt(SaveKey::kSaveVersion, kLast);
    store.SetString("OldCoin", "120");
    EXPECT_EQ(Run(), kLast + 2);
    EXPECT_EQ(store.GetString("FactoryCoin"), "120");
    EXPECT_FALSE(store.HasKey("OldCoin"));
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(Version(), kLast + 2);
    // Loaded again: the steps are behind the save and change nothing.
    store.SetString("OldCoin", "7");
    EXPECT_EQ(Run(), kLast + 2);
    EXPECT_EQ(store.GetString("OldCoin"), "7");
    EXPECT_EQ(store.GetString("FactoryCoin"), "120");
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SaveMigrationsTest, ASaveHalfWayOnlyGetsTheStepsAfterIt) {
    store.SetInt(SaveKey::kSaveVersion, kLast + 1);
    store.SetInt("OldCoin", 5);  // no longer a key at this version: left alone
    store.SetInt("Coin", 9);
    Run();
    EXPECT_EQ(store.GetInt("FactoryCoin"), 9);
    EXPECT_EQ(store.GetInt("OldCoin"), 5);
}

TEST_F(SaveMigrationsTest, ARenameOntoATakenKeyKeepsBothValues) {
    store.SetInt(SaveKey::kSaveVersion, kLast);
    store.SetFloat("OldCoin", 1.5f);
    // Coin is already taken, so OldCoin has to stay where it is with its 1.5, and a warning
    // reports it.
    store.SetFloat("Coin", 2.5f);
    Run();
    EXPECT_EQ(store.GetFloat("OldCoin"), 1.5f);
    EXPECT_TRUE(ring.Contains("OldCoin is not renamed", engine::LogLevel::Warning));
}

TEST_F(SaveMigrationsTest, ASaveOfANewerGameIsKeptUntouchedWithAWarning) {
    store.SetInt(SaveKey::kSaveVersion, kLast + 9);
    store.SetString("OldCoin", "120");
    // The copy includes the version entry, so even writing a lower version back would fail the
    // comparison.
    const std::vector<engine::StoreEntry> before = store.Entries();
    EXPECT_EQ(Run(), kLast + 9);
    EXPECT_EQ(store.Entries(), before);
    EXPECT_TRUE(ring.Contains("newer than this game's", engine::LogLevel::Warning));
}

}  // namespace
