/*
 * Checks where analytics events go: into the save database beside the settings store, or into
 * memory when there is no store. Events recorded during a frame must get along with the store's
 * open write, and those recorded after it must be readable at once and survive closing. Both
 * places have a limit: memory drops the oldest events, while the database keeps the newest singly
 * and still counts the rest.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/analytics/SqliteAnalyticsSink.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/StoreTempDir.h"
#include "platform/headless/SimulatedWallClock.h"

namespace {

class SqliteAnalyticsSinkTest : public ::testing::Test {
protected:
    engine::FrameClock clock;
    engine::SimulatedWallClock wall{1'700'000'000'000};
    // Built from the clock and wall clock above, which therefore have to be declared first.
    engine::FrameLoop loop{clock, wall};
    StoreTempDir dir;
};

TEST_F(SqliteAnalyticsSinkTest, EventsShareTheSaveFileWithTheStoreAndOutliveTheProcess) {
    std::string file = dir.File("save.db");
    {
        engine::SqliteSettingsStore store(file);
        loop.Add(engine::FramePhase::Commit, [&] { store.CommitFrame(); });
        engine::SqliteAnalyticsSink sink(&store, wall, &loop);
        ASSERT_TRUE(sink.IsPersistent());
        loop.Add(engine::FramePhase::Launch, [&] {
            store.SetInt("Grade", 2);  // the store holds its write lock until its commit
            sink.Record("design", "FactoryUnlock:0002");
        });
        loop.RunFrame(0.1f);
        // No frame follows this record. The sink is destroyed before the store at the end of the
        // block, and the event must be in the file when it is opened again.
        sink.Record("app", "ad_Reward_Count_1");  // not committed yet, still readable
        auto last = sink.Last(10);
        ASSERT_EQ(last.size(), 2u);
        EXPECT_EQ(last[0].name, "FactoryUnlock:0002");
        // The wall clock runs in milliseconds and the event time is in seconds.
        EXPECT_EQ(last[0].time, 1'700'000'000);
        EXPECT_EQ(last[1].kind, "app");
    }
    engine::SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Grade"), 2);
    engine::SqliteAnalyticsSink sink(&reopened, wall, nullptr);
    // Asking for one event returns the newest, although longer lists run from oldest to newest.
    auto last = sink.Last(1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].name, "ad_Reward_Count_1");
    EXPECT_EQ(sink.Last(100).size(), 2u);
}

TEST_F(SqliteAnalyticsSinkTest, WithoutASaveTheNewestEventsStayInMemory) {
    engine::SqliteAnalyticsSink sink(nullptr, wall, &loop);
    EXPECT_FALSE(sink.IsPersistent());
    // Five more than memory holds: e0 to e4 fall out and e5 becomes the oldest left.
    for (std::size_t i = 0; i < engine::SqliteAnalyticsSink::kMaxPending + 5; ++i)
        sink.Record("design", "e" + std::to_string(i));
    loop.RunFrame(0.1f);
    auto last = sink.Last(2000);
    ASSERT_EQ(last.size(), engine::SqliteAnalyticsSink::kMaxPending);
    EXPECT_EQ(last.front().name, "e5");
}

// A long game: the newest events one by one, the rest as counts, and no backup carries them.
TEST_F(SqliteAnalyticsSinkTest, EventsStayWithinTheirBudgetAndBackupsLeaveThemOut) {
    std::string file = dir.File("save.db");
    engine::SqliteSettingsStore store(file);
    loop.Add(engine::FramePhase::Commit, [&] { store.CommitFrame(); });
    engine::SqliteAnalyticsSink sink(&store, wall, &loop);
    const int total = engine::SqliteAnalyticsSink::kKeptEvents * 3;
    for (int i = 0; i < total; ++i) {
        sink.Record("design", i % 2 ? "odd" : "even");
        // A frame after each 100 records lets the sink write in batches, as in play, and not in
        // one go at the end.
        if (i % 100 == 99) loop.RunFrame(0.1f);
    }
    EXPECT_EQ(sink.Last(total).size(), static_cast<std::size_t>(engine::SqliteAnalyticsSink::kKeptEvents));
    // Half of all records are odd, more than the kept events can hold, so the count has to include
    // those no longer stored one by one.
    EXPECT_EQ(sink.Count("design", "odd"), total / 2);
    ASSERT_TRUE(store.BackupNow());
    std::string backup = store.Backups().front().path;
    sqlite3* db = nullptr;
    sqlite3_open_v2(backup.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // Looks in the schema, so even an empty analytics table or index in the backup would be found.
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema WHERE name LIKE 'analytics%'", -1, &stmt,
                       nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 0);
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

}  // namespace
