/*
 * Runs TimeMgr on simulated frames and clocks. Its Update adds up play time while there is income;
 * each full minute raises CountMinute, is stored and is announced by a MissionValueAdd message
 * that the fixture records. The last two tests swap the wall clock to check how a time stamp is
 * rounded and how a date is written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "frame/FrameWorld.h"
#include "frame/save/LocalSave.h"
#include "frame/core/Send.h"
#include "frame/save/TimeMgr.h"
#include "platform/core/FramePhase.h"
#include "platform/store/MemorySettingsStore.h"

namespace {

class TimeMgrTest : public FrameWorld {
protected:
    TimeMgrTest() {
        engine::Services::Get().store = &store;
        // Update is hooked into the loop, so Frames(n, dt) is what moves the play time forward.
        loop.Add(engine::FramePhase::Launch, [] { TimeMgr::Instance().Update(); });
        Send::RegisterMsg(SendType::MissionValueAdd, this, [this](const MsgArgs& a) {
            posts.push_back({a.Get<int>(0), a.Get<double>(1), a.Get<int>(2)});
        });
    }
    // One recorded message, comparable as a whole so that a test can check the full list at once.
    struct Post {
        int type;
        double amount;
        int factory;
        bool operator==(const Post&) const = default;
    };
    engine::MemorySettingsStore store;
    std::vector<Post> posts;
};

}  // namespace

TEST_F(TimeMgrTest, CountsNothingWithoutIncome) {
    // 200 s without an income query, then 200 s with one that answers zero. Both are long enough
    // for three minutes, and none may count.
    Frames(400, 0.5f);
    TimeMgr::Instance().SetIncomeQuery([] { return 0.0; });
    Frames(400, 0.5f);
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 0);
    EXPECT_TRUE(posts.empty());
}

TEST_F(TimeMgrTest, CountsMinutesOfEarningPlayAndStoresThem) {
    // Has to be stored before Init, which picks it up as the starting count: 7 plus two minutes
    // gives 9.
    store.SetInt("CountMinute", 7);
    TimeMgr::Instance().Init();
    TimeMgr::Instance().SetIncomeQuery([] { return 2.5; });
    Frames(300, 0.5f);  // 150 s
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 9);
    EXPECT_EQ(store.GetInt("CountMinute"), 9);
    // 150 s is two minutes and 30 s. Frames of 0.5 s are exact in binary and meet each minute
    // exactly, so nothing is lost on the way.
    EXPECT_FLOAT_EQ(TimeMgr::Instance().countTime, 30);
    EXPECT_EQ(posts, (std::vector<Post>{{100, 1.0, 0}, {100, 1.0, 0}}));
}

TEST_F(TimeMgrTest, OverflowOfTheCrossingFrameIsDropped) {
    TimeMgr::Instance().SetIncomeQuery([] { return 1.0; });
    Frames(85, 0.7f);  // 59.5 s
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 0);
    Frames(1, 0.7f);  // 60.2 s: one minute, the 0.2 s is not carried
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 1);
    EXPECT_FLOAT_EQ(TimeMgr::Instance().countTime, 0);
}

TEST_F(TimeMgrTest, TimeStampRoundsHalvesToEven) {
    // A half goes to the even second: ...000.5 goes down to ...000, ...001.5 goes up to ...002,
    // and -1.5 and -2.5 both end at -2. One millisecond past the half always goes up.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {1'700'000'000'499, 1'700'000'000},
        {1'700'000'000'500, 1'700'000'000},
        {1'700'000'001'500, 1'700'000'002},
        {1'700'000'000'501, 1'700'000'001},
        {-1'500, -2},
        {-2'500, -2},
    };
    for (auto [millis, seconds] : cases) {
        engine::SimulatedWallClock at(millis);
        engine::Services::Get().wallClock = &at;
        EXPECT_EQ(TimeMgr::Instance().GetTimeStamp(true), seconds) << millis;
        EXPECT_EQ(TimeMgr::Instance().GetTimeStamp(), millis);
    }
    // The clocks in the loop are gone by now, so the service must point at the fixture's clock
    // again before anything else asks for the time.
    engine::Services::Get().wallClock = &wall;
}

TEST_F(TimeMgrTest, TimeDescIsTheUsGeneralDateTime) {
    // The text shows local time, so the zone is fixed to make the result the same on each machine.
    // tzset makes the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    // Month, day and hour have no leading zero, minutes and seconds have two digits, and midnight
    // is hour 12 AM.
    const std::pair<std::int64_t, const char*> cases[] = {
        {1'704'503'045'000, "1/6/2024 1:04:05 AM"},
        {1'704'546'245'000, "1/6/2024 1:04:05 PM"},
        {1'704'499'200'000, "1/6/2024 12:00:00 AM"},
    };
    for (auto [millis, text] : cases) {
        engine::SimulatedWallClock at(millis);
        engine::Services::Get().wallClock = &at;
        EXPECT_EQ(TimeMgr::Instance().GetTimeDesc(), text);
    }
    engine::Services::Get().wallClock = &wall;
}
