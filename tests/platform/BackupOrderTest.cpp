#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/SimulatedWallClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveFileReader.h"
#include "platform/store/SaveText.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/StoreTempDir.h"

using namespace engine;

namespace {

constexpr std::int64_t kStart = 1'766'000'000;  // seconds
constexpr std::int64_t kTenYears = 10LL * 365 * 86400;

class BackupOrder : public ::testing::Test {
protected:
    void Write(SqliteSettingsStore& store, int gold) {
        store.SetString("Gold", std::to_string(gold));
        store.CommitFrame();
    }
    void PlayUntilBackedUp(SqliteSettingsStore& store) {
        auto taken = [&] {
            return !backups_.List().empty() && backups_.List().front().stamp == clock_.NowSeconds();
        };
        for (int frame = 0; frame < 100 && !taken(); ++frame) store.CommitFrame();
        ASSERT_TRUE(taken());
    }
    int Count(std::string_view tier) const {
        auto list = backups_.List();
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [&](const auto& b) { return b.tier == tier; }));
    }
    static std::string GoldIn(const std::string& path) {
        for (const StoreEntry& e : SaveFileReader::Read(path).entries)
            if (e.key == "Gold") return std::get<std::string>(e.value);
        return "(missing)";
    }

    StoreTempDir dir_;
    std::string path_ = dir_.File("save.db");
    SaveBackups backups_{path_};
    SimulatedWallClock clock_{kStart * 1000};
};

// The clock was once ten years ahead and then set right: the backups taken then must neither
// win a later restore nor make every check take a backup of every tier.
TEST_F(BackupOrder, ABackupStampedInTheFutureNeverWinsAndTheTiersKeepTheirHistory) {
    {
        SqliteSettingsStore store(path_, &clock_);
        Write(store, 100);
        PlayUntilBackedUp(store);
        clock_.Move(kTenYears * 1000);
        Write(store, 200);
        PlayUntilBackedUp(store);
        clock_.Move((-kTenYears + 7200) * 1000);
        for (int minute = 1; minute <= 30; ++minute) {
            clock_.Move(60'000);
            Write(store, 300 + minute);
            PlayUntilBackedUp(store);
        }
        EXPECT_EQ(Count("hour"), 3);  // the first, the one in the future, one since the clock is right
        EXPECT_EQ(Count("day"), 3);
        EXPECT_EQ(GoldIn(backups_.List().front().path), "330");
    }
    StoreTempDir::Write(path_, "damaged");
    SqliteSettingsStore store(path_, &clock_);
    EXPECT_EQ(store.GetString("Gold"), "330");
    std::vector<std::string> notices = store.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    // The date is told with the time: "2025-12-17 21:33".
    EXPECT_NE(notices[0].find(SaveBackups::LocalTime(clock_.NowSeconds())), std::string::npos) << notices[0];
    EXPECT_EQ(SaveBackups::LocalTime(kStart).size(), 16u);
}

TEST_F(BackupOrder, BackupsOfOneSecondAllStayAndThePlayerPicksWhichComesBack) {
    SqliteSettingsStore store(path_, &clock_);
    for (int gold : {1, 2}) {
        Write(store, gold);
        ASSERT_TRUE(store.BackupNow());
    }
    Write(store, 3);
    ASSERT_EQ(backups_.List().size(), 2u);
    EXPECT_EQ(GoldIn(backups_.List()[1].path), "1");

    SaveTransfer::Result restored = SaveTransfer::RestoreBackup(store, 2);
    EXPECT_TRUE(restored.ok) << restored.message;
    EXPECT_EQ(store.GetString("Gold"), "1");
    // The progress replaced is the newest backup now: restoring it undoes the restore.
    ASSERT_EQ(backups_.List().size(), 3u);
    EXPECT_EQ(GoldIn(backups_.List()[0].path), "3");
    EXPECT_TRUE(SaveTransfer::RestoreBackup(store, 2).ok);
    EXPECT_EQ(store.GetString("Gold"), "2");
    EXPECT_EQ(SaveTransfer::RestoreBackup(store, 9).message, "There is no backup 9; there are 4");
}

// An import into a new save keeps the old one only when there was one: an empty file is not
// backed up.
TEST_F(BackupOrder, AnImportBacksUpOnlyASaveThatHoldsSomething) {
    SqliteSettingsStore store(path_, &clock_);
    std::string text = SaveText::Encode({{"Gold", std::string("7")}});
    ASSERT_TRUE(SaveTransfer::Import(store, text).ok);
    EXPECT_TRUE(backups_.List().empty());
    clock_.Move(1000);
    ASSERT_TRUE(SaveTransfer::Import(store, text).ok);
    EXPECT_EQ(backups_.List().size(), 1u);
}

}  // namespace
