/*
 * Tests the save file from end to end: the real game runs on a SQLite file in a temporary
 * directory and is driven by console lines. What it claims is compared with what a separate
 * read-only connection finds on disk, with the store's entries in memory, or with what the game
 * shows after a restart, import or restore. A faulty file system layer stands in for full disks
 * and read-only files. Start may be called again in a test after TearDown, which closes the first
 * game.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "frame/save/LocalSave.h"
#include "platform/StoreTempDir.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveText.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/FaultyVfs.h"

namespace {

// What another process finds in the file right now (a kill -9 keeps exactly this).
std::string OnDisk(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied into a
    // string first. A key without a row gives "(missing)", which cannot be mistaken for an empty
    // value.
    std::string value = sqlite3_step(stmt) == SQLITE_ROW
                            ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                            : "(missing)";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// The whole game on a save file, driven through its console.
class SaveFile : public ::testing::Test {
protected:
    void Start(const std::string& path) {
        AppOptions options;
        options.savePath = path;
        options.seed = 1;
        host_ = std::make_unique<GameHost>(options);
        console_ = std::make_unique<Console>();
        RegisterAllCommands(*console_, *host_);
        host_->Boot();
        Run("advance 3");
    }
    std::string Run(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out;
        console_->Run(in, out);
        std::string text = out.str();
        // Drops the final newline only, so several commands in one call give their answers
        // separated by newlines, as the backups test relies on.
        return text.empty() ? text : text.substr(0, text.size() - 1);
    }
    // The console goes first because its commands were registered with a reference to the host.
    // Some tests call this themselves; the framework's later call then resets empty pointers,
    // which does nothing.
    void TearDown() override {
        console_.reset();
        host_.reset();
    }

    // Declared first for two reasons: path_ is initialised from it, and members are destroyed in
    // reverse order, so the directory outlives the game that has files open in it.
    StoreTempDir dir_;
    std::string path_ = dir_.File("save.db");
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<Console> console_;
};

TEST_F(SaveFile, AcknowledgedChangesAreOnDiskWithoutAnotherFrame) {
    Start(path_);
    EXPECT_EQ(Run("store-set Probe int 7"), "ok");
    EXPECT_EQ(OnDisk(path_, "Probe"), "7");
    // A model write outside any command or frame, then the app goes to the background.
    LocalSave::SetInt("Probe", 8);
    host_->Platform().lifecycle.NotifyFocus(false);
    EXPECT_EQ(OnDisk(path_, "Probe"), "8");
    LocalSave::SetInt("Probe", 9);
    host_->Platform().lifecycle.NotifyQuit();
    EXPECT_EQ(OnDisk(path_, "Probe"), "9");
}

TEST_F(SaveFile, ReadOnlySaveIsPlayedAndThePlayerTold) {
    {
        // The inner scope closes this store before the files turn read-only, so the value is
        // written and the game opens the file anew.
        engine::SqliteSettingsStore store(path_);
        store.SetString("Gold", "5000");
    }
    FaultyVfs vfs;
    vfs.readOnlyFiles = true;
    Start(path_);
    EXPECT_EQ(Run("get save.mode"), "read-only");
    EXPECT_EQ(Run("get store.Gold"), "5000");
    EXPECT_TRUE(host_->Platform().logRing.Contains(
        "Message tip: Progress cannot be saved: the save file is read-only", engine::LogLevel::Info));
}

TEST_F(SaveFile, ExportImportRoundTripIsEqualKeyByKey) {
    Start(path_);
    // The two escaped bytes are one UTF-8 letter, there to show that text beyond ASCII survives. A
    // hex escape runs on over hex digits; the y after it is not one, so it ends in the right
    // place.
    Run("advance 20\nstore-set Name string pl\xc3\xa4yer\nstore-set Volume float 0.3");
    std::string text = Run("export");
    std::vector<engine::StoreEntry> exported = host_->Platform().store->Entries();
    ASSERT_TRUE(text.starts_with("barnstack-save:1:"));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The first game is closed and the second starts on another file, so equal entries can only
    // have come through the exported text.
    TearDown();

    Start(dir_.File("other.db"));
    EXPECT_TRUE(Run("import " + text).starts_with("ok"));
    std::vector<engine::StoreEntry> imported = host_->Platform().store->Entries();
    EXPECT_EQ(imported, exported);
    EXPECT_EQ(Run("get save.backups"), "5");  // the four timed tiers, and the save kept before the import
}

TEST_F(SaveFile, RefusedTextsChangeNothing) {
    Start(path_);
    std::string text = Run("export");
    std::string damaged = text;
    // Swaps the fifth character from the end for a different one: A becomes B, and anything else
    // becomes A. The text is thus sure to change while its length and header stay the same.
    damaged[damaged.size() - 5] = damaged[damaged.size() - 5] == 'A' ? 'B' : 'A';
    // The prefix "barnstack-save:" is 15 characters long, so the search starts at the version
    // number and finds the colon after it. "barnstack-save:1:..." becomes "barnstack-save:99:...",
    // with the rest untouched.
    std::string newer = "barnstack-save:99" + text.substr(text.find(':', 15));
    std::vector<engine::StoreEntry> before = host_->Platform().store->Entries();
    struct Case {
        std::string text, error;
    };
    for (const Case& c : std::vector<Case>{
             {damaged, "error: Import refused: the save text is damaged (its checksum does not match)"},
             {newer,
              "error: Import refused: the save text was made by a newer version of the game (format 99; this "
              "game reads up to 1)"},
             {"hello", "error: Import refused: this is not a Barnstack save text"},
             {"barnstack-save:1:00000000:",
              "error: Import refused: the save text is damaged (its checksum does not match)"}}) {
        EXPECT_EQ(Run("import " + c.text), c.error);
    }
    // Compared once after all four refusals, so a partial import by any of them would show here.
    EXPECT_EQ(host_->Platform().store->Entries(), before);
}

TEST_F(SaveFile, NoOkWhileTheDiskRefusesWrites) {
    // Set up before Start so that the game opens its files through it; the fault is switched on
    // only after a normal boot and export.
    FaultyVfs vfs;
    Start(path_);
    std::string text = Run("export");
    vfs.diskFull = true;
    EXPECT_EQ(Run("store-set Probe int 1"), "error: Progress cannot be saved: the disk is full");
    // An import replaces the current save, so it is refused when that save cannot first be kept as
    // a backup, even though the text itself is good.
    EXPECT_EQ(Run("import " + text), "error: Import refused: the current save could not be backed up first");
    EXPECT_EQ(Run("expect store.Probe == 1"), "ok");  // kept in memory, tried again
    vfs.diskFull = false;
    host_->Platform().lifecycle.NotifyFocus(false);  // a save point tries at once
    EXPECT_EQ(Run("store-set Probe int 2"), "ok");
    EXPECT_EQ(OnDisk(path_, "Probe"), "2");
    TearDown();  // the game's files were opened through the faulty disk
}

TEST_F(SaveFile, BackupsAreListedWithTheirProgressAndChosenByNumber) {
    Start(path_);
    // Each backup holds the gold set just before it: the first 111, the second 222. Listed newest
    // first, number 1 is 222 and number 2 is 111, while 333 is only in the running game.
    Run("store-set Gold string 111\nbackup\nstore-set Gold string 222\nbackup\nstore-set Gold string 333");
    std::vector<engine::SaveBackups::Backup> list = host_->Platform().store->Backups();
    ASSERT_GE(list.size(), 2u);
    std::string listed = Run("backups");
    std::string first = listed.substr(0, listed.find('\n'));
    EXPECT_EQ(first, "1 " + engine::SaveBackups::LocalTime(list[0].stamp) +
                         " manual: gold 222, diamonds 0, world 100");
    EXPECT_TRUE(Run("restore-backup 2").starts_with("ok Your progress from "));
    EXPECT_EQ(Run("get store.Gold"), "111");
    // Numbers start at 1, so 0 is answered with the usage text rather than taken as the newest.
    EXPECT_EQ(Run("restore-backup 0"), "error: usage: restore-backup [N]");
}

// The cash of a collect and the figure that counts it reach the file together.
TEST_F(SaveFile, StatisticsAreOnDiskWithTheCashTheyCount) {
    Start(path_);
    // The first floor must be opened, given an animal and left to earn for a while, or the collect
    // would bring in nothing and the check for a non-zero figure would fail.
    Run("unlock 1\nmerge nest:0 floor:1\nadvance 30");
    ASSERT_EQ(Run("collect"), "ok");
    std::string earned = Run("get stats.cashEarned");
    ASSERT_NE(earned, "0");
    // Compared as numbers, since the file and the console may write the same amount differently.
    EXPECT_EQ(std::stod(OnDisk(path_, "Stats_cashEarned")), std::stod(earned));
    Run("restart\nadvance 3");
    EXPECT_EQ(Run("get stats.cashEarned"), earned);
}

// The settings window lists the backups newest first with their date, time and progress; the
// player steps to an older one and restores it.
TEST_F(SaveFile, SettingsWindowRestoresTheBackupThePlayerPicks) {
    Start(path_);
    Run("store-set GUIDE_ID int 7\nstore-set FLOOR_LEVEL_1_1 int 1\nstore-set FLOOR_CARD_ID_1_1 int 1");
    // The backups hold 1500 and 2500, and the running game 3500, so the three amounts tell which
    // state is shown or restored. The sign-in window is closed first to clear the way to the
    // settings button.
    Run("store-set Gold string 1500\nbackup\nstore-set Gold string 2500\nbackup\nstore-set Gold string 3500\n"
        "restart\nadvance 3\ntap SignWindow/Root/btnClose\nadvance 1\ntap MainWindow/Root/Top/btnSetting\n"
        "tap SettingWindow/Root/BG/Save/btnRestore");
    std::vector<engine::SaveBackups::Backup> list = host_->Platform().store->Backups();
    ASSERT_GE(list.size(), 3u);
    const std::string count = std::to_string(list.size());
    const std::string body = "text.SettingWindow/Root/Confirm/BG/txtBody";
    EXPECT_EQ(Run("get " + body),
              "Go back to " + engine::SaveBackups::LocalTime(list[0].stamp) + " (backup 1 of " + count +
                  "): 2.5K cash, 0 diamonds, Sunny Meadow. What you did since is lost; the "
                  "current farm is kept as a backup.");
    // The dialog opens on backup 1, the newest, so there is nothing newer to step to. After one
    // step to backup 2 the button must appear.
    EXPECT_EQ(Run("get shown.SettingWindow/Root/Confirm/BG/btnNewer"), "false");
    Run("tap SettingWindow/Root/Confirm/BG/btnOlder");
    EXPECT_NE(Run("get " + body).find("(backup 2 of " + count + "): 1.5K cash"), std::string::npos)
        << Run("get " + body);
    EXPECT_EQ(Run("get shown.SettingWindow/Root/Confirm/BG/btnNewer"), "true");
    Run("tap SettingWindow/Root/Confirm/BG/btnYes\nadvance 1");
    // 1500 is the older backup's gold, which proves that the restore follows the player's step and
    // not the dialog's first choice of 2500.
    EXPECT_EQ(Run("get gold"), "1500");
}

}  // namespace
