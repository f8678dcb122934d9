#include "platform/store/BackupJob.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/SqliteStatement.h"

namespace engine {

namespace {
// Small steps: a page of the save is 4 KiB, so one step copies at most 32 KiB.
constexpr int kPagesPerStep = 8;
}  // namespace

void BackupJob::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

BackupJob::BackupJob(sqlite3* source, std::string target) : target_(std::move(target)) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(target_).parent_path(), error);
    std::filesystem::remove(target_, error);
    std::filesystem::remove(target_ + "-journal", error);
    sqlite3* dest = nullptr;
    int code = sqlite3_open_v2(target_.c_str(), &dest,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    dest_.reset(dest);
    if (code != SQLITE_OK) {
        Fail(sqlite3_errstr(code));
        return;
    }
    // The copy is checked when used, so a crash while writing it costs nothing: no syncs here.
    sqlite3_exec(dest, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    backup_ = sqlite3_backup_init(dest, "main", source, "main");
    if (!backup_) Fail(sqlite3_errmsg(dest));
}

BackupJob::~BackupJob() {
    if (backup_) sqlite3_backup_finish(backup_);
    dest_.reset();
    if (state_ != State::Done) {
        std::error_code error;
        std::filesystem::remove(target_, error);
    }
}

BackupJob::State BackupJob::Step(std::chrono::microseconds budget) {
    if (state_ != State::Running) return state_;
    if (copied_) return Check();
    State state = Copy(budget);
    return budget.count() == 0 && state == State::Running && copied_ ? Check() : state;
}

BackupJob::State BackupJob::Copy(std::chrono::microseconds budget) {
    auto start = std::chrono::steady_clock::now();
    int pages = budget.count() == 0 ? -1 : kPagesPerStep;
    while (true) {
        int code = sqlite3_backup_step(backup_, pages);
        if (code == SQLITE_DONE) return Finish();
        // The source is being written by another connection: try again next frame.
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return state_;
        if (code != SQLITE_OK) return Fail(sqlite3_errstr(code));
        if (std::chrono::steady_clock::now() - start >= budget) return state_;
    }
}

BackupJob::State BackupJob::Finish() {
    int code = sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    if (code != SQLITE_OK) return Fail(sqlite3_errmsg(dest_.get()));
    // A backup is one plain file: no WAL of its own to lose when it is copied around.
    sqlite3_exec(dest_.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    if (!KeepGameOnly())
        return Fail("could not leave out the analytics: " + std::string(sqlite3_errmsg(dest_.get())));
    copied_ = true;
    return state_;
}

// A backup keeps the game: analytics would make every copy as big as the save.
bool BackupJob::KeepGameOnly() {
    std::vector<std::string> others;
    {
        SqliteStatement tables(
            dest_.get(),
            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'"
            " AND name NOT IN ('settings', 'save_meta')");
        while (tables.Step() == SQLITE_ROW) others.emplace_back(tables.ColumnText(0));
    }
    if (others.empty()) return true;
    for (std::string table : others) {
        // A name from the file itself, quoted as SQL quotes names.
        for (std::size_t at = table.find('"'); at != std::string::npos; at = table.find('"', at + 2))
            table.insert(at, 1, '"');
        std::string drop = "DROP TABLE \"" + table + "\"";
        if (sqlite3_exec(dest_.get(), drop.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    }
    return sqlite3_exec(dest_.get(), "VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
}

BackupJob::State BackupJob::Check() {
    SqliteStatement check(dest_.get(), "PRAGMA quick_check");
    if (check.Step() != SQLITE_ROW || check.ColumnText(0) != "ok")
        return Fail("quick check: " + std::string(check.ColumnText(0)));
    check = SqliteStatement();
    dest_.reset();
    state_ = State::Done;
    return state_;
}

BackupJob::State BackupJob::Fail(const std::string& why) {
    error_ = why;
    state_ = State::Failed;
    return state_;
}

}  // namespace engine
