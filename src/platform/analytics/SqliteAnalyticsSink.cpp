/*
 * Buffers analytics events in memory and writes them to an SQLite table, one transaction per
 * commit phase of the frame loop. `Record` only touches the pending list; `CommitFrame` empties it
 * after a successful commit and otherwise keeps it for another try. `Last` joins stored and
 * pending events, so it also sees those not yet written. If opening fails, the sink runs on the
 * pending list alone.
 */
#include "platform/analytics/SqliteAnalyticsSink.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/core/FrameLoop.h"
#include "platform/core/IWallClock.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " time INTEGER NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL)";
constexpr const char* kInsert = "INSERT INTO analytics_events (time, kind, name) VALUES (?1, ?2, ?3)";
// The inner query picks the newest rows and the outer one restores their age order: with ids 1 to
// 5 and a limit of 2 it picks 5, 4 and returns 4, 5.
constexpr const char* kLast =
    "SELECT time, kind, name FROM (SELECT id, time, kind, name FROM analytics_events"
    " ORDER BY id DESC LIMIT ?1) ORDER BY id";
// Short: the store commits before us in the same frame, so a lock here belongs to another process.
constexpr int kBusyMillis = 200;
}  // namespace

// This form of close accepts a connection that still has open statements and completes once they
// are finalised.
void SqliteAnalyticsSink::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteAnalyticsSink::SqliteAnalyticsSink(const std::string& path, const IWallClock& clock, FrameLoop* loop)
    : clock_(clock), loop_(loop) {
    if (!Open(path)) {
        Log::Error("Could not open the analytics table in " + path + " (" + ErrorText() +
                   "); events are kept in memory only");
        // The statement goes before the connection it was prepared on. Both go after the message
        // is built, as the error text comes from the connection.
        insert_.reset();
        db_.reset();
    }
    // Without a loop, nothing is written until the destructor commits.
    if (loop_) loopId_ = loop_->Add(FramePhase::Commit, [this] { CommitFrame(); });
}

SqliteAnalyticsSink::~SqliteAnalyticsSink() {
    // Unregistering comes first so the loop cannot call into a dead object; the commit after it
    // writes what is still pending.
    if (loop_) loop_->Remove(loopId_);
    CommitFrame();
}

bool SqliteAnalyticsSink::Open(const std::string& path) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually returns a handle even when opening fails. Owning it before the check gets it
    // closed and keeps its error text readable.
    db_.reset(db);
    if (code != SQLITE_OK) return false;
    sqlite3_busy_timeout(db, kBusyMillis);
    // With write-ahead logging, NORMAL skips the disk sync on most commits: a power cut may lose
    // the latest events but does not corrupt the file.
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", kSchema}) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    }
    insert_.emplace(db, kInsert);
    return insert_->PrepareCode() == SQLITE_OK;
}

void SqliteAnalyticsSink::Record(std::string_view kind, std::string_view name) {
    // When the list is full the oldest event is dropped, which bounds memory while the database is
    // absent or locked.
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back({clock_.NowSeconds(), std::string(kind), std::string(name)});
}

void SqliteAnalyticsSink::CommitFrame() {
    if (!db_ || pending_.empty()) return;
    if (WritePending()) {
        pending_.clear();
        // Cleared on success, so a later run of failures is logged again.
        failing_ = false;
        return;
    }
    // Ends a transaction left open by a failed insert or commit; otherwise the next BEGIN would
    // fail too. If BEGIN itself failed there is nothing to undo, and the result is ignored.
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    // Kept for the next frame; said once, not on every frame the file stays locked.
    if (!failing_) Log::Error("Could not write analytics events to the save file: " + ErrorText());
    failing_ = true;
}

bool SqliteAnalyticsSink::WritePending() {
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere shows up here, before any
    // insert.
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    for (const AnalyticsRecord& r : pending_) {
        insert_->Bind(1, static_cast<double>(r.time));
        insert_->Bind(2, r.kind);
        insert_->Bind(3, r.name);
        if (insert_->Run() != SQLITE_DONE) return false;
    }
    return sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<AnalyticsRecord> SqliteAnalyticsSink::Last(std::size_t count) const {
    // Pending events are the newest, so they are counted first: for 10 events with 3 pending, 7
    // come from the table and stand ahead of those 3.
    std::size_t fromPending = std::min(count, pending_.size());
    std::vector<AnalyticsRecord> out = LastStored(count - fromPending);
    out.insert(out.end(), pending_.end() - static_cast<std::ptrdiff_t>(fromPending), pending_.end());
    return out;
}

std::vector<AnalyticsRecord> SqliteAnalyticsSink::LastStored(std::size_t count) const {
    std::vector<AnalyticsRecord> out;
    if (!db_ || count == 0) return out;
    SqliteStatement rows(db_.get(), kLast);
    rows.Bind(1, static_cast<double>(count));
    // The column texts are copied because SQLite's own buffers last only until the next step.
    while (rows.Step() == SQLITE_ROW)
        out.push_back({rows.ColumnInt64(0), std::string(rows.ColumnText(1)), std::string(rows.ColumnText(2))});
    return out;
}

std::string SqliteAnalyticsSink::ErrorText() const { return db_ ? sqlite3_errmsg(db_.get()) : "no database"; }

}  // namespace engine
