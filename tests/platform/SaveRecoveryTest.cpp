/*
 * Drives the settings store through damaged, missing, outdated, read-only and removed saves and a
 * full disk, and checks what the player keeps and is told. Most tests play a first session in an
 * inner block, so that the store is closed before the file is touched, and then open a second
 * store on the same path. A simulated clock fixes the stamps of the backups, which makes the
 * expected notices and the choice of backup exact. Values are checked through the store and, where
 * it matters, in the file itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"
#include "platform/headless/SimulatedWallClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveFileReader.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/StoreTempDir.h"
#include "support/FaultyVfs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kStart = 1'766'000'000;  // seconds

class SaveRecovery : public ::testing::Test {
protected:
    // The log is handed the address of a fixture member, so the sink has to be taken out in
    // TearDown, before that member is destroyed. Stores local to a test body are closed by then
    // and can still log into it.
    void SetUp() override { Log::AddSink(&log_); }
    void TearDown() override { Log::RemoveSink(&log_); }

    // Plays frames until the stepped backup of this moment is on disk.
    void PlayUntilBackedUp(SqliteSettingsStore& store) {
        // The list has its newest backup in front. Comparing its stamp with the clock keeps an
        // older backup from ending the wait, which matters when a test calls this again after
        // moving the clock.
        auto taken = [&] {
            auto list = SaveBackups(path_).List();
            return !list.empty() && list.front().stamp == clock_.NowSeconds();
        };
        // A backup is spread over several frames, so commits are repeated; the limit of 100 turns
        // a backup that never finishes into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 100 && !taken(); ++frame) store.CommitFrame();
        ASSERT_TRUE(taken());
    }
    // Covers the three value types in one commit. Grade is derived by whole-number division, so
    // 1200 gives 12 and 604 gives 6, and a test can tell whether both keys come from the same
    // write.
    void Write(SqliteSettingsStore& store, int gold) {
        store.SetString("Gold", std::to_string(gold));
        store.SetInt("Grade", gold / 100);
        store.SetFloat("Volume", 0.25f);
        store.CommitFrame();
    }
    std::vector<std::string> Files(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(dir_.Path())) {
            std::string name = e.path().filename().string();
            // SQLite's side files and the lock file come and go with an open store, so counting
            // them would make the results depend on who has the save open.
            bool journal = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with(".lock");
            if (name.starts_with(prefix) && !journal) found.push_back(e.path().string());
        }
        return found;
    }

    // Members are built in this order: path_ asks dir_ for its name, so dir_ must stay above it.
    StoreTempDir dir_;
    RingLogSink log_;
    std::string path_ = dir_.File("save.db");
    // The clock counts in milliseconds while backup stamps are in seconds, hence the factor here
    // and the steps such as 60'000 for one minute.
    SimulatedWallClock clock_{kStart * 1000};
};

// What the file holds now, read as another program would while the game runs.
std::string Stored(const std::string& path, const std::string& key) {
    // Whole numbers come back as decimal text, so Grade 6 reads as "6". A float matches neither
    // branch and ends as "(missing)", just like an absent key.
    for (const StoreEntry& e : SaveFileReader::Read(path).entries) {
        if (e.key != key) continue;
        if (auto* s = std::get_if<std::string>(&e.value)) return *s;
        if (auto* i = std::get_if<int>(&e.value)) return std::to_string(*i);
    }
    return "(missing)";
}

// Half the size plus 100 bytes ends inside a database page: 8192 bytes become 4196. The start of
// the file, with its header, survives.
void Truncate(const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2 + 100); }
void FlipBytes(const std::string& path) {
    std::string bytes = StoreTempDir::Read(path);
    // Inverts bytes 0, 7, 14 and so on, so the header's magic text is hit as well as the pages.
    for (std::size_t i = 0; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(~bytes[i]);
    StoreTempDir::Write(path, bytes);
}
void NotADatabase(const std::string& path) {
    StoreTempDir::Write(path, "garbage that is no database at all");
}
// SQLite takes a file of zero bytes for a new, empty database and opens it without an error, so
// this damage has to be noticed by other means.
void Empty(const std::string& path) { StoreTempDir::Write(path, ""); }
// Leaves a well-formed database that merely lacks its table, so a check of the file's structure
// alone would pass.
void NoTable(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "DROP TABLE settings", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// What SQLite's own check cannot see: one bit of the header's version, of a value or of a
// type name, or a value edited by hand.
void FlipVersionBit(const std::string& path, int bit) {
    std::string bytes = StoreTempDir::Read(path);
    // The user version is stored big-endian in bytes 60 to 63 of the header. Bit 0 is the lowest
    // bit of byte 63 and bit 31 the highest of byte 60. A version of 2 becomes 3 with bit 0
    // flipped, 0 with bit 1, 66 with bit 6 and a negative number with bit 31.
    bytes[63 - bit / 8] = static_cast<char>(bytes[63 - bit / 8] ^ (1 << (bit % 8)));
    StoreTempDir::Write(path, bytes);
}
void FlipGoldRowByte(const std::string& path, std::size_t offset) {
    std::string bytes = StoreTempDir::Read(path);
    // Key, type and value lie next to each other in the row, as in "Goldstring1500". Offset 4 is
    // the first letter of the type, where 's' turns into 'r', and offset 10 the first digit of the
    // value, where 1500 turns into 0500.
    std::size_t row = bytes.find("Goldstring");
    // A failed assertion leaves just this helper, not the calling test, but still marks the test
    // as failed.
    ASSERT_NE(row, std::string::npos);
    for (; row != std::string::npos; row = bytes.find("Goldstring", row + 1))  // stale copies too
        bytes[row + offset] = static_cast<char>(bytes[row + offset] ^ 1);
    StoreTempDir::Write(path, bytes);
}
// SQLite carries out the change itself, so the file stays fully valid and nothing but a check over
// the values can tell that the store did not write it.
void EditGoldByHand(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "UPDATE settings SET value = '0' WHERE key = 'Gold'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

struct Damage {
    const char* name;
    void (*apply)(const std::string& path);
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Joins the shared fixture with the parameter, so the plain TEST_F cases can use SaveRecovery
// without one.
class SaveDamage : public SaveRecovery, public ::testing::WithParamInterface<Damage> {};

TEST_P(SaveDamage, NewestGoodBackupIsRestoredAndTheDamagedFileKept) {
    {
        SqliteSettingsStore store(path_, &clock_);
        Write(store, 1200);
        PlayUntilBackedUp(store);
        clock_.Move(30'000);
        Write(store, 1500);  // after the last backup: the part a damage may cost
        store.Save();
    }
    GetParam().apply(path_);
    // Read after the damage and before the next start, because the copy kept aside must equal the
    // file as it was found, not as it was last saved.
    const std::string damagedBytes = StoreTempDir::Read(path_);

    SqliteSettingsStore store(path_, &clock_);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetString("Gold"), "1200");
    EXPECT_EQ(store.GetInt("Grade"), 12);
    EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
    std::vector<std::string> notices = store.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Your save was damaged; your progress from " + SaveBackups::LocalTime(kStart) +
                              " was restored");
    std::vector<std::string> aside = Files("save.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(StoreTempDir::Read(aside[0]) == damagedBytes);
    // The last line logged must be the one about the recovery; anything logged after it during the
    // start would fail the checks below.
    const std::string& line = log_.Lines().back().text;
    EXPECT_NE(line.find("kept it as " + aside[0]), std::string::npos) << line;
    EXPECT_NE(line.find("restored the backup " + SaveBackups(path_).Folder()), std::string::npos) << line;
}

// The temporary store is destroyed at the end of its statement, so the value is written and the
// file closed before the damage is done.
TEST_P(SaveDamage, WithoutABackupANewGameStartsAndTheFileIsKept) {
    { SqliteSettingsStore(path_).SetString("Gold", "900"); }
    GetParam().apply(path_);
    SqliteSettingsStore store(path_);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("Gold"));
    EXPECT_EQ(store.TakeNotices(),
              std::vector<std::string>{
                  "Your save was damaged and no backup could be restored; a new game was started"});
    EXPECT_EQ(Files("save.db.corrupt-").size(), 1u);
    EXPECT_TRUE(log_.Contains("no good backup", LogLevel::Error));
}

// Each way of damage runs through both tests above, with and without a backup. The names become
// part of the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, SaveDamage,
    ::testing::Values(Damage{"Truncated", Truncate}, Damage{"BytesFlipped", FlipBytes},
                      Damage{"NotADatabase", NotADatabase}, Damage{"ZeroBytes", Empty},
                      Damage{"NoSettingsTable", NoTable},
                      Damage{"VersionBit0", [](const std::string& p) { FlipVersionBit(p, 0); }},
                      Damage{"VersionBit1", [](const std::string& p) { FlipVersionBit(p, 1); }},
                      Damage{"VersionBit6", [](const std::string& p) { FlipVersionBit(p, 6); }},
                      Damage{"VersionBit31", [](const std::string& p) { FlipVersionBit(p, 31); }},
                      Damage{"ValueBit", [](const std::string& p) { FlipGoldRowByte(p, 10); }},
                      Damage{"TypeNameBit", [](const std::string& p) { FlipGoldRowByte(p, 4); }},
                      Damage{"EditedByHand", EditGoldByHand}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveRecovery, BackupsRotatePerTierAndSkipDamagedOnes) {
    SqliteSettingsStore store(path_, &clock_);
    Write(store, 100);
    PlayUntilBackedUp(store);
    std::vector<SaveBackups::Backup> first = SaveBackups(path_).List();
    ASSERT_EQ(first.size(), 4u);  // every timed tier was due
    // Backups are taken at minute 0 and at minutes 1 to 12, 13 in the minute tier, of which the
    // newest 10 remain. The ten-minute tier is due at minutes 0 and 10, which gives its 2.
    for (int minute = 1; minute <= 12; ++minute) {
        clock_.Move(60'000);
        Write(store, 100 + minute);
        PlayUntilBackedUp(store);
    }
    int minutes = 0, tens = 0;
    for (const auto& b : SaveBackups(path_).List()) {
        minutes += b.tier == "minute";
        tens += b.tier == "tenminute";
    }
    EXPECT_EQ(minutes, 10);
    EXPECT_EQ(tens, 2);
    // The newest is unusable: the one before it is chosen.
    NotADatabase(SaveBackups(path_).List().front().path);
    // The newest backup, of minute 12, is now garbage, so the choice must fall on minute 11, 660
    // seconds after the start.
    auto good = SaveBackups(path_).NewestGood();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->stamp, kStart + 11 * 60);
}

TEST_F(SaveRecovery, RestoreOnRequestKeepsTheCurrentValuesAsABackup) {
    SqliteSettingsStore store(path_, &clock_);
    Write(store, 300);
    PlayUntilBackedUp(store);
    // Not yet in a timed backup, so 800 would be lost by the restore if the current values were
    // not set aside first.
    Write(store, 800);
    SaveTransfer::Result restored = SaveTransfer::RestoreBackup(store);
    ASSERT_TRUE(restored.ok) << restored.message;
    EXPECT_EQ(restored.message, "Your progress from " + SaveBackups::LocalTime(kStart) + " was restored");
    EXPECT_EQ(store.GetString("Gold"), "300");
    EXPECT_EQ(Stored(path_, "Gold"), "300");
    auto list = SaveBackups(path_).List();
    // The restore files the replaced values under a tier of their own. The clock has not moved, so
    // the stamp could not tell this backup from the timed ones.
    auto manual = std::find_if(list.begin(), list.end(), [](const auto& b) { return b.tier == "manual"; });
    ASSERT_NE(manual, list.end());
    EXPECT_EQ(Stored(manual->path, "Gold"), "800");
}

TEST_F(SaveRecovery, ARestoreOnRequestIsToldAtTheNextStartUntilSeen) {
    std::string told;
    {
        SqliteSettingsStore store(path_, &clock_);
        Write(store, 300);
        PlayUntilBackedUp(store);
        Write(store, 800);
        // NoticesSeen is not called in this session, so the message has to outlive the store and
        // come back at the next start.
        SaveTransfer::Result restored = SaveTransfer::RestoreBackup(store);
        ASSERT_TRUE(restored.ok);
        told = restored.message;
    }
    SqliteSettingsStore store(path_, &clock_);
    EXPECT_EQ(store.GetString("Gold"), "300");
    EXPECT_EQ(store.TakeNotices(), std::vector<std::string>{told});
}

// Opens the file read-only, so looking at the version cannot migrate or otherwise change it. Gives
// -1 when the query returns no row, for example because the file cannot be read.
int VersionOf(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    int version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return version;
}

// A save as an older game wrote it, or as a newer one would (it records its own version).
void MakeSave(const std::string& path, int version) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string sql =
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO settings VALUES ('Gold', 'string', '4200');"
        "PRAGMA user_version = " +
        std::to_string(version);
    // Above version 2 the format is recorded twice, in the header and in save_meta, and both must
    // agree here: a lone high number in the header is what the flipped version bits produce, and
    // that counts as damage.
    if (version > 2)
        sql +=
            "; CREATE TABLE save_meta (name TEXT PRIMARY KEY, value); INSERT INTO save_meta VALUES "
            "('format', '" +
            std::to_string(version) + "')";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST_F(SaveRecovery, OlderFormatIsMigratedAndANewerOneLeftUntouched) {
    // Version 0 is what SQLite reports for a database whose user version was never set.
    MakeSave(path_, 0);
    {
        SqliteSettingsStore store(path_);
        EXPECT_EQ(store.GetString("Gold"), "4200");
    }
    EXPECT_EQ(VersionOf(path_), 2);
    {
        MakeSave(dir_.File("v1.db"), 1);
        SqliteSettingsStore store(dir_.File("v1.db"));
        store.SetInt("Grade", 3);
    }
    // Opened a second time, so the old value and the one added after the migration are both read
    // back from disk, and no notice may come of an ordinary migration.
    SqliteSettingsStore migrated(dir_.File("v1.db"));
    EXPECT_EQ(migrated.GetString("Gold"), "4200");
    EXPECT_EQ(migrated.GetInt("Grade"), 3);
    EXPECT_TRUE(migrated.TakeNotices().empty());

    MakeSave(dir_.File("newer.db"), 99);
    const std::string bytes = StoreTempDir::Read(dir_.File("newer.db"));
    {
        SqliteSettingsStore store(dir_.File("newer.db"));
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("Gold"));
        // Setting, saving and closing must all leave the newer file alone; its bytes are compared
        // after the block, once the store is gone.
        store.SetString("Gold", "1");
        store.Save();
        ASSERT_EQ(store.TakeNotices().size(), 1u);
    }
    EXPECT_TRUE(StoreTempDir::Read(dir_.File("newer.db")) == bytes);
    EXPECT_EQ(Files("newer.db").size(), 1u);  // no journal, nothing moved aside
}

TEST_F(SaveRecovery, ReadOnlySaveIsPlayedFromWhatItHolds) {
    { SqliteSettingsStore(path_).SetString("Gold", "777"); }
    const std::string bytes = StoreTempDir::Read(path_);
    // Set up after the save was written normally. Locals are destroyed in reverse order, so the
    // store closes while the faulty file system still exists.
    FaultyVfs vfs;
    vfs.readOnlyFiles = true;
    SqliteSettingsStore store(path_, &clock_);
    EXPECT_EQ(store.CurrentMode(), SqliteSettingsStore::Mode::ReadOnly);
    EXPECT_EQ(store.GetString("Gold"), "777");
    EXPECT_EQ(store.TakeNotices(),
              std::vector<std::string>{"Progress cannot be saved: the save file is read-only"});
    // A change still counts for the running game, though the file's bytes stay as they were.
    store.SetString("Gold", "800");
    store.Save();
    EXPECT_EQ(store.GetString("Gold"), "800");
    EXPECT_TRUE(StoreTempDir::Read(path_) == bytes);
}

TEST_F(SaveRecovery, FullDiskLosesNothingAndIsToldOnce) {
    FaultyVfs vfs;
    SqliteSettingsStore store(path_, &clock_);
    Write(store, 500);
    vfs.diskFull = true;
    // Five commits fail in a row, yet one notice is expected. The last one sets Gold to 604 and
    // Grade to 6, which memory must hold until there is room again.
    for (int frame = 0; frame < 5; ++frame) Write(store, 600 + frame);
    store.Save();
    EXPECT_TRUE(store.IsFailing());
    EXPECT_EQ(store.GetString("Gold"), "604");
    EXPECT_EQ(store.TakeNotices(), std::vector<std::string>{"Progress cannot be saved: the disk is full"});
    vfs.diskFull = false;
    store.Save();  // the next save point writes all that waited
    EXPECT_FALSE(store.IsFailing());
    EXPECT_EQ(store.TakeNotices(), std::vector<std::string>{"Progress is being saved again"});
    EXPECT_EQ(Stored(path_, "Gold"), "604");
    EXPECT_EQ(Stored(path_, "Grade"), "6");
}

TEST_F(SaveRecovery, MissingSaveIsRestoredFromTheNewestBackupAndToldUntilSeen) {
    {
        SqliteSettingsStore store(path_, &clock_);
        Write(store, 1200);
        PlayUntilBackedUp(store);
    }
    fs::remove(path_);
    const std::string told =
        "Your save was missing; your progress from " + SaveBackups::LocalTime(kStart) + " was restored";
    {
        SqliteSettingsStore store(path_, &clock_);
        EXPECT_EQ(store.GetString("Gold"), "1200");
        EXPECT_EQ(store.TakeNotices(), std::vector<std::string>{told});
    }
    SqliteSettingsStore again(path_, &clock_);  // closed before the player saw it
    EXPECT_EQ(again.TakeNotices(), std::vector<std::string>{told});
    // Taking a notice does not settle it; the first restored session took it too and it came back.
    // This call does.
    again.NoticesSeen();
    again.CommitFrame();
    EXPECT_EQ(Stored(path_, "Gold"), "1200");
    EXPECT_TRUE(log_.Contains("is missing; restored the backup", LogLevel::Error));
}

TEST_F(SaveRecovery, SaveSeenOnceIsNotToldAgain) {
    {
        SqliteSettingsStore store(path_, &clock_);
        Write(store, 1200);
        PlayUntilBackedUp(store);
    }
    fs::remove(path_);
    {
        SqliteSettingsStore store(path_, &clock_);
        ASSERT_EQ(store.TakeNotices().size(), 1u);
        // No commit follows, so closing the store has to be enough to record that the notice was
        // seen.
        store.NoticesSeen();
    }
    SqliteSettingsStore store(path_, &clock_);
    EXPECT_TRUE(store.TakeNotices().empty());
}

TEST_F(SaveRecovery, SaveRemovedWhilePlayingIsWrittenAgainAtTheNextCommit) {
    // A folder of its own lets the test remove folder and save together without touching the
    // temporary directory. On POSIX systems an open file that was removed still accepts writes, so
    // a commit could succeed into a file nobody can open again; the store has to notice and create
    // both anew.
    const std::string path = dir_.File("folder/save.db");
    SqliteSettingsStore store(path, &clock_);
    Write(store, 700);
    fs::remove_all(dir_.File("folder"));
    Write(store, 900);
    EXPECT_FALSE(store.IsFailing());
    EXPECT_EQ(Stored(path, "Gold"), "900");
    EXPECT_EQ(Stored(path, "Grade"), "9");
    EXPECT_EQ(store.TakeNotices(),
              std::vector<std::string>{"The save file was removed while playing; it was written again"});
}

TEST_F(SaveRecovery, LeftoversOfAnInterruptedWriteAreRemovedAtStart) {
    { SqliteSettingsStore store(path_); }
    const std::string tmp = SaveBackups(path_).TempPath();
    // The temporary backup file is written by hand, and no backup need have created its folder
    // yet.
    fs::create_directories(SaveBackups(path_).Folder());
    for (const std::string& file : {tmp, path_ + ".restore", path_ + ".new"})
        StoreTempDir::Write(file, "half written");
    SqliteSettingsStore store(path_);
    for (const std::string& file : {tmp, path_ + ".restore", path_ + ".new"})
        EXPECT_FALSE(fs::exists(file)) << file;
}

// With 40 KB free, backups must not take what the save's own writes need.
TEST_F(SaveRecovery, BackupsLeaveTheSaveItsRoomOnANearlyFullDisk) {
    SqliteSettingsStore store(path_, &clock_);
    // Leaves backups at 60, 120 and 180 seconds after the start, made while there was still room.
    for (int minute = 0; minute < 3; ++minute) {
        clock_.Move(60'000);
        Write(store, 100 + minute);
        PlayUntilBackedUp(store);
    }
    ASSERT_GT(SaveBackups(path_).List().size(), 2u);
    // The hook is static and so shared by all stores of the process; it must be reset below, or
    // later tests would see a nearly full disk too. 40 shifted by 10 is 40960 bytes.
    SaveBackups::freeSpace = [](const std::string&) { return std::uint64_t{40} << 10; };
    for (int minute = 0; minute < 12; ++minute) {
        clock_.Move(60'000);
        Write(store, 200 + minute);
        for (int frame = 0; frame < 20; ++frame) store.CommitFrame();
    }
    SaveBackups::freeSpace = nullptr;
    // The one left is from second 180, the last before space ran short: older ones were given up
    // and no newer one was made in twelve minutes. Gold is 211, from 200 + 11, so the save itself
    // was written to the end.
    std::vector<SaveBackups::Backup> left = SaveBackups(path_).List();
    ASSERT_EQ(left.size(), 1u);  // the newest stays for a damaged save
    EXPECT_EQ(left[0].stamp, kStart + 180);
    EXPECT_EQ(Stored(path_, "Gold"), "211");
    EXPECT_TRUE(log_.Contains("the disk is nearly full", LogLevel::Warning));
}

}  // namespace
