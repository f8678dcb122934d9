/*
 * Collects analytics events in memory and writes them to the save database in batches. Recording
 * only appends to a pending list; once per frame, and a last time on destruction, that list goes
 * out in one transaction that inserts the events, raises their counts and prunes old rows. The
 * list is cleared only after the commit succeeded, so a failed batch is tried again whole. Reads
 * join stored rows with pending ones, and so see events that are not written yet. The connection
 * belongs to the settings store and may change, so the statements are tied to the one they were
 * prepared for.
 */
#include "platform/analytics/SqliteAnalyticsSink.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/core/FrameLoop.h"
#include "platform/core/IWallClock.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteSettingsStore.h"

namespace engine {

namespace {
// AUTOINCREMENT never reuses an id, so a higher id always means a later insert; pruning and
// reading back both order by it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " time INTEGER NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL);"
    " CREATE TABLE IF NOT EXISTS analytics_counts (kind TEXT NOT NULL, name TEXT NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (kind, name)) WITHOUT ROWID";
constexpr const char* kInsert = "INSERT INTO analytics_events (time, kind, name) VALUES (?1, ?2, ?3)";
constexpr const char* kCount =
    "INSERT INTO analytics_counts (kind, name, count) VALUES (?1, ?2, 1)"
    " ON CONFLICT (kind, name) DO UPDATE SET count = count + 1";
// With a highest id of 2500 and a budget of 1000, ids up to 1500 go and 1501 to 2500 stay. On an
// empty table max(id) is NULL and nothing is deleted.
constexpr const char* kPrune =
    "DELETE FROM analytics_events WHERE id <= (SELECT max(id) FROM analytics_events) - ?1";
// The inner query picks the newest rows, the outer one turns them back to oldest first.
constexpr const char* kLast =
    "SELECT time, kind, name FROM (SELECT id, time, kind, name FROM analytics_events"
    " ORDER BY id DESC LIMIT ?1) ORDER BY id";
}  // namespace

SqliteAnalyticsSink::SqliteAnalyticsSink(SqliteSettingsStore* store, const IWallClock& clock, FrameLoop* loop)
    : store_(store), clock_(clock), loop_(loop) {
    if (store_ && !Ready()) {
        Log::Error("Could not open the analytics table in " + store_->Path() + " (" + ErrorText() +
                   "); events are kept in memory only");
        // Cleared after the message, which still needs the store. From here on Database() gives
        // null, so this object does not try the file again.
        store_ = nullptr;
    }
    if (loop_) loopId_ = loop_->Add(FramePhase::Commit, [this] { CommitFrame(); });
}

SqliteAnalyticsSink::~SqliteAnalyticsSink() {
    // The callback holds `this`, so it has to leave the loop before the object goes.
    if (loop_) loop_->Remove(loopId_);
    CommitFrame();
}

sqlite3* SqliteAnalyticsSink::Database() const { return store_ ? store_->Database() : nullptr; }

// Tables and statements for the store's connection of the moment.
bool SqliteAnalyticsSink::Ready() {
    sqlite3* db = Database();
    if (!db) return false;
    // The usual case on each commit: same connection, statements still valid. `preparedFor_` is
    // set only at the very end, so a setup that failed halfway is redone from the start on the
    // next call.
    if (db == preparedFor_ && sql_) return true;
    sql_.reset();
    preparedFor_ = nullptr;
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sql_.emplace(Statements{{db, kInsert}, {db, kCount}, {db, kPrune}});
    for (const SqliteStatement* s : {&sql_->insert, &sql_->count, &sql_->prune})
        if (s->PrepareCode() != SQLITE_OK) return false;
    preparedFor_ = db;
    return true;
}

void SqliteAnalyticsSink::Record(std::string_view kind, std::string_view name) {
    // An event dropped here was never written, so it is missing from the counts table as well.
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back({clock_.NowSeconds(), std::string(kind), std::string(name)});
}

void SqliteAnalyticsSink::CommitFrame() {
    // Without a database the pending list is itself the memory store, so it must not be cleared.
    if (!Database() || pending_.empty()) return;
    if (Ready() && WritePending()) {
        pending_.clear();
        failing_ = false;
        return;
    }
    // Autocommit is off while a transaction is open. Rolling back undoes the rows already
    // inserted, which the retry would otherwise store and count twice, and leaves no transaction
    // open on the shared connection.
    if (!sqlite3_get_autocommit(Database())) sqlite3_exec(Database(), "ROLLBACK", nullptr, nullptr, nullptr);
    // Kept for the next frame; said once, not on every frame the file stays locked.
    if (!failing_) Log::Error("Could not write analytics events to the save file: " + ErrorText());
    failing_ = true;
}

// Needs a successful Ready() first, since it uses `sql_` unchecked. On false a transaction may
// still be open; CommitFrame rolls it back.
bool SqliteAnalyticsSink::WritePending() {
    // IMMEDIATE takes the write lock at once, so a locked file shows here before any row is
    // written.
    if (sqlite3_exec(Database(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    for (const AnalyticsRecord& r : pending_) {
        sql_->insert.Bind(1, r.time);
        sql_->insert.Bind(2, r.kind);
        sql_->insert.Bind(3, r.name);
        sql_->count.Bind(1, r.kind);
        sql_->count.Bind(2, r.name);
        if (sql_->insert.Run() != SQLITE_DONE || sql_->count.Run() != SQLITE_DONE) return false;
    }
    sql_->prune.Bind(1, kKeptEvents);
    // COMMIT runs only if pruning succeeded.
    return sql_->prune.Run() == SQLITE_DONE &&
           sqlite3_exec(Database(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<AnalyticsRecord> SqliteAnalyticsSink::Last(std::size_t count) const {
    // Pending events are newer than all stored ones, so they fill the request first: asked for 5
    // with 3 pending, it reads 2 from the table and puts the 3 after them.
    std::size_t fromPending = std::min(count, pending_.size());
    std::vector<AnalyticsRecord> out = LastStored(count - fromPending);
    out.insert(out.end(), pending_.end() - static_cast<std::ptrdiff_t>(fromPending), pending_.end());
    return out;
}

std::int64_t SqliteAnalyticsSink::Count(std::string_view kind, std::string_view name) const {
    // Pending events are not in the table yet, so adding the two numbers counts none twice.
    // Pruning leaves the counts table alone, and a pair with no row there adds 0.
    std::int64_t count = std::count_if(pending_.begin(), pending_.end(), [&](const AnalyticsRecord& r) {
        return r.kind == kind && r.name == name;
    });
    if (!Database()) return count;
    SqliteStatement stored(Database(), "SELECT count FROM analytics_counts WHERE kind = ?1 AND name = ?2");
    stored.Bind(1, kind);
    stored.Bind(2, name);
    return count + (stored.Step() == SQLITE_ROW ? stored.ColumnInt64(0) : 0);
}

std::vector<AnalyticsRecord> SqliteAnalyticsSink::LastStored(std::size_t count) const {
    std::vector<AnalyticsRecord> out;
    if (!Database() || count == 0) return out;
    SqliteStatement rows(Database(), kLast);
    rows.Bind(1, static_cast<std::int64_t>(count));
    while (rows.Step() == SQLITE_ROW)
        out.push_back(
            {rows.ColumnInt64(0), std::string(rows.ColumnText(1)), std::string(rows.ColumnText(2))});
    return out;
}

std::string SqliteAnalyticsSink::ErrorText() const {
    return Database() ? sqlite3_errmsg(Database()) : "no database";
}

}  // namespace engine
