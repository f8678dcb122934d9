/*
 * Checks how the SQLite settings store treats its save file: what reaches the disk and when, and
 * what happens if the file cannot be opened or is not a usable save. Tests write through the
 * store, then look at the result through a separate read-only connection, a copied file or a
 * second store on the same path. The broken-file suite runs one test over several ways to damage a
 * save. The fixture gives each test its own folder and log sink, so errors can be counted exactly.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/StoreTempDir.h"

using namespace engine;

namespace {

using Row = std::tuple<std::string, std::string, std::string>;

// Reads the save file through a connection of its own, as another process would.
std::vector<Row> RowsOnDisk(const std::string& path) {
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file, so looking at the disk cannot change what is
    // being checked.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // Column type is the store's own label, while typeof reports how SQLite really holds the
    // value. Sorting by key makes the result independent of write order.
    sqlite3_prepare_v2(db, "SELECT key, type, typeof(value) FROM settings ORDER BY key", -1, &stmt, nullptr);
    std::vector<Row> rows;
    auto text = [&](int column) {
        // SQLite may free or overwrite the text at the next step, so it is copied into a string at
        // once.
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
    };
    while (sqlite3_step(stmt) == SQLITE_ROW) rows.emplace_back(text(0), text(1), text(2));
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // open statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Runs the statements in order on one connection, so a BEGIN and COMMIT in the list wrap those
// between them in one transaction.
void MakeDatabase(const std::string& path, const std::vector<std::string>& statements) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    for (const std::string& sql : statements) sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class SqliteStore : public ::testing::Test {
protected:
    void SetUp() override { Log::AddSink(&log_); }
    void TearDown() override { Log::RemoveSink(&log_); }

    // Lists the saves that were moved aside. Their journals share the prefix and are left out, so
    // one rescued save counts as one file.
    std::vector<std::filesystem::path> AsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            std::string name = entry.path().filename().string();
            bool journal = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("save.db.corrupt-") && !journal) found.push_back(entry.path());
        }
        return found;
    }

    StoreTempDir dir_;
    RingLogSink log_;
    // Initialised from dir_, so it must stay declared after it.
    std::string path_ = dir_.File("save.db");
};

TEST_F(SqliteStore, CommittedFrameIsInTheDatabaseWithItsTypes) {
    SqliteSettingsStore store(path_);
    store.SetInt("Grade", 2);
    store.SetFloat("Volume", 0.5f);
    // The text "1500" looks like a number but must be stored as text, as the expected rows show.
    store.SetString("Gold", "1500");
    store.CommitFrame();
    EXPECT_EQ(RowsOnDisk(path_),
              (std::vector<Row>{
                  {"Gold", "string", "text"}, {"Grade", "int", "integer"}, {"Volume", "float", "real"}}));
}

TEST_F(SqliteStore, ClosingCommitsWritesOfAnUnfinishedFrame) {
    {
        // The inner scope destroys the store without a CommitFrame, so the destructor has to write
        // the pending value before the file is reopened.
        SqliteSettingsStore store(path_);
        store.SetInt("GUIDE_ID", 4);
    }
    SqliteSettingsStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("GUIDE_ID"), 4);
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 0u);
}

TEST_F(SqliteStore, SaveWritesEverythingIntoTheFileItself) {
    SqliteSettingsStore store(path_);
    store.SetString("OfflineDate", "1700000000");
    store.Save();
    // After the checkpoint the main file alone holds the value, without its journal.
    std::string copy = dir_.File("copy.db");
    // Only the main file is copied. A value still sitting in the -wal file would be missing from
    // the copy.
    std::filesystem::copy_file(path_, copy);
    EXPECT_EQ(RowsOnDisk(copy), (std::vector<Row>{{"OfflineDate", "string", "text"}}));
}

TEST_F(SqliteStore, CreatesMissingFolders) {
    std::string nested = dir_.File("a/b/barnstack/save.db");
    {
        SqliteSettingsStore store(nested);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("Grade", 3);
    }
    EXPECT_EQ(SqliteSettingsStore(nested).GetInt("Grade"), 3);
}

TEST_F(SqliteStore, UnopenableFileFallsBackToMemory) {
    // A regular file stands where the path needs a folder, so the save cannot be created there.
    StoreTempDir::Write(dir_.File("notafolder"), "x");
    std::string path = dir_.File("notafolder/save.db");
    SqliteSettingsStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log_.Contains("Could not create the save file " + path, LogLevel::Error));
    store.SetInt("Grade", 5);
    store.CommitFrame();
    store.Save();
    EXPECT_EQ(store.GetInt("Grade"), 5);
}

TEST_F(SqliteStore, RelativeAndSpecialNamesAreFilesInTheWorkingFolder) {
    std::filesystem::path previous = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back before the check. To
    // SQLite ":memory:" normally means a database without a file; here it must end up as a file of
    // that name.
    std::filesystem::current_path(dir_.Path());
    {
        SqliteSettingsStore store(":memory:");
        store.SetInt("Grade", 2);
    }
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::exists(dir_.File(":memory:")));
}

struct BrokenFile {
    const char* name;
    void (*make)(const std::string& path);
};

void NotSqlite(const std::string& path) {
    StoreTempDir::Write(path, "this is the player's old save, not a database\n");
    // Gives this case a journal, so the test can check that it moves along with the save.
    StoreTempDir::Write(path + "-wal", "stale journal");
}

void DamagedPages(const std::string& path) {
    std::vector<std::string> sql = {
        "BEGIN", "CREATE TABLE settings (key TEXT PRIMARY KEY, type TEXT, value) WITHOUT ROWID"};
    for (int i = 0; i < 400; ++i) {
        sql.push_back("INSERT INTO settings VALUES ('key" + std::to_string(i) + "', 'string', '" +
                      std::string(50, 'v') + "')");
    }
    sql.push_back("COMMIT");
    MakeDatabase(path, sql);
    std::string bytes = StoreTempDir::Read(path);
    // The rows hold at least 400 * 50 = 20000 bytes, so this range lies inside the file. The start
    // of the file, with SQLite's header, stays intact, and the file still looks like a database.
    for (std::size_t i = 4096; i < 4096 + 200 && i < bytes.size(); ++i) bytes[i] = '\xff';
    StoreTempDir::Write(path, bytes);
}

// A healthy database whose settings table has other columns. Its row 'a' is what the test later
// expects not to find as a key.
void ForeignSchema(const std::string& path) {
    MakeDatabase(path,
                 {"CREATE TABLE settings (name TEXT, data BLOB)", "INSERT INTO settings VALUES ('a', 'b')"});
}

void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }

class SqliteStoreBrokenFile : public SqliteStore, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(SqliteStoreBrokenFile, IsMovedAsideWithItsBytesAndANewSaveStarts) {
    GetParam().make(path_);
    // Bytes and journal are recorded before the store opens the path, since opening is what moves
    // them.
    const std::string oldBytes = StoreTempDir::Read(path_);
    const bool hadJournal = std::filesystem::exists(path_ + "-wal");
    {
        SqliteSettingsStore store(path_);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("Grade", 2);
    }
    std::vector<std::filesystem::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not the raw bytes
    // of both files.
    EXPECT_TRUE(StoreTempDir::Read(aside[0].string()) == oldBytes) << "the old save was changed";
    EXPECT_EQ(std::filesystem::exists(aside[0].string() + "-wal"), hadJournal);
    ASSERT_EQ(log_.CountAtLevel(LogLevel::Error), 1u);
    const std::string& line = log_.Lines().back().text;
    EXPECT_NE(line.find(path_ + " is damaged"), std::string::npos) << line;
    EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

    SqliteSettingsStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("Grade"), 2);
    // Still the one error from the first opening: the new save must open without another.
    EXPECT_EQ(log_.CountAtLevel(LogLevel::Error), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SqliteStoreBrokenFile,
                         ::testing::Values(BrokenFile{"NotSqlite", NotSqlite},
                                           BrokenFile{"DamagedPages", DamagedPages},
                                           BrokenFile{"ForeignSchema", ForeignSchema}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
