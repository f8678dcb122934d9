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

// Analytics events kept in the save database, in their own table (time, kind, name). Events of a
// frame are written in one transaction in the Commit phase, after the store's own commit, over a
// second connection to the same file (the WAL journal allows it). Without a database the newest
// events are kept in memory, so the console can still read them.
class SqliteAnalyticsSink : public IAnalytics {
public:
    SqliteAnalyticsSink(const std::string& path, const IWallClock& clock, FrameLoop* loop);
    ~SqliteAnalyticsSink() override;
    SqliteAnalyticsSink(const SqliteAnalyticsSink&) = delete;
    SqliteAnalyticsSink& operator=(const SqliteAnalyticsSink&) = delete;

    void Record(std::string_view kind, std::string_view name) override;
    std::vector<AnalyticsRecord> Last(std::size_t count) const override;

    bool IsPersistent() const { return db_ != nullptr; }
    // Writes the events recorded since the last commit.
    void CommitFrame();

    // Events waiting for a commit are capped; beyond it the oldest are dropped.
    static constexpr std::size_t kMaxPending = 1000;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    bool Open(const std::string& path);
    bool WritePending();
    std::vector<AnalyticsRecord> LastStored(std::size_t count) const;
    std::string ErrorText() const;

    const IWallClock& clock_;
    FrameLoop* loop_;
    int loopId_ = 0;
    std::unique_ptr<sqlite3, Closer> db_;
    std::optional<SqliteStatement> insert_;
    std::vector<AnalyticsRecord> pending_;
    bool failing_ = false;
};

}  // namespace engine
