#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/IAnalytics.h"
#include "platform/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

class FrameLoop;
class IWallClock;
class SqliteSettingsStore;

// Analytics events kept in the save database, in their own tables, within a fixed budget: the
// newest kKeptEvents events (time, kind, name) and a count of every event by kind and name, so
// the file stops growing however long the game is played. Events of a frame are written in one
// transaction in the Commit phase, after the store's own commit, over the store's connection
// (one connection per file: the browser's storage allows no second one). Without a database the
// newest events are kept in memory, so the console can still read them.
class SqliteAnalyticsSink : public IAnalytics {
public:
    // `store` null: events in memory only.
    SqliteAnalyticsSink(SqliteSettingsStore* store, const IWallClock& clock, FrameLoop* loop);
    ~SqliteAnalyticsSink() override;
    SqliteAnalyticsSink(const SqliteAnalyticsSink&) = delete;
    SqliteAnalyticsSink& operator=(const SqliteAnalyticsSink&) = delete;

    void Record(std::string_view kind, std::string_view name) override;
    std::vector<AnalyticsRecord> Last(std::size_t count) const override;
    // How many events of this kind and name were ever recorded here.
    std::int64_t Count(std::string_view kind, std::string_view name) const;

    bool IsPersistent() const { return Database() != nullptr; }
    // Writes the events recorded since the last commit.
    void CommitFrame();

    // Events waiting for a commit are capped; beyond it the oldest are dropped.
    static constexpr std::size_t kMaxPending = 1000;
    // Events kept one by one; older ones live on in the counts only.
    static constexpr int kKeptEvents = 1000;

private:
    struct Statements {
        SqliteStatement insert, count, prune;
    };

    sqlite3* Database() const;
    bool Ready();
    bool WritePending();
    std::vector<AnalyticsRecord> LastStored(std::size_t count) const;
    std::string ErrorText() const;

    SqliteSettingsStore* store_;
    const IWallClock& clock_;
    FrameLoop* loop_;
    int loopId_ = 0;
    sqlite3* preparedFor_ = nullptr;  // the store reopens its file when it was removed
    std::optional<Statements> sql_;
    std::vector<AnalyticsRecord> pending_;
    bool failing_ = false;
};

}  // namespace engine
