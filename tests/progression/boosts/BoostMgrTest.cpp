/*
 * Drives the boost manager through stored stamps, item use, frames and wall clock jumps, then
 * checks its timers, the total multiple and the messages it posts. Each boost type has one timer,
 * which keeps its end and its last seen time as absolute seconds and saves both to the store. Rows
 * and stored stamps must be in place before Init, which reads them. Time moves in two ways: ticks
 * advance wall clock and frames together, while MoveClock shifts only the wall clock, as when the
 * game is closed or paused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BoostsWorld.h"
#include "economy/BonusChannels.h"
#include "frame/save/TimeMgr.h"
#include "progression/boosts/BoostMgr.h"

namespace {

class BoostMgrTest : public BoostsWorld {
protected:
    BoostMgrTest() {
        AddBoostRow(1, BoostType::Boost_x2, 2, 100);
        AddBoostRow(2, BoostType::Boost_x4, 4, 300);
        AddBoostRow(3, BoostType::Boost_x10, 10, 40);
        AddBoostRow(4, BoostType::Boost_x2, 3, 50);  // a second item of the x2 timer
    }
    static BoostMgr& Mgr() { return BoostMgr::Instance(); }
    // Dereferences the result unchecked, so ask only for types that have a timer.
    static BoostTimer& Timer(BoostType type) { return *Mgr().GetTimer(type); }
    // One frame of `dt` seconds, with the wall clock moving along.
    void Tick(float dt) {
        // The wall clock moves before Update, so that the manager sees the new time within the
        // same frame. The cast drops fractions of a millisecond, so a frame should be a whole
        // number of them; 0.02f gives 20.
        wall.Move(static_cast<std::int64_t>(dt * 1000));
        clock.BeginFrame(dt);
        Mgr().Update();
    }
    void Seconds(int n) {
        for (int i = 0; i < n * 4; ++i) Tick(0.25f);  // exact in binary, so a minute is a minute
    }
    // Writes the stamps as an earlier session would have left them. The total is the moment the
    // run ends, not its length, and both are stored as text.
    void StoreTimer(BoostType type, std::int64_t total, std::int64_t last) {
        store.SetString("BoostTotalTime_" + EnumKey(type), std::to_string(total));
        store.SetString("BoostLastTime_" + EnumKey(type), std::to_string(last));
    }
};

TEST_F(BoostMgrTest, FreshInstallRunsNothingAndAnnouncesTheTotalOnce) {
    // Recorders must exist before Init to hear what it posts.
    PostCount posts{SendType::TotalBoostMulChange, SendType::BoostTime};
    Mgr().Init();
    EXPECT_EQ(posts[SendType::TotalBoostMulChange], 1);
    EXPECT_EQ(posts[SendType::BoostTime], 9);  // one count per timer
    EXPECT_EQ(Mgr().timerList.size(), 9u);
    for (const auto& timer : Mgr().timerList) EXPECT_FALSE(timer->inUse);
    // With no boost running the total is 1, not 0, so it can be used as a factor.
    EXPECT_FLOAT_EQ(BonusChannels::GetTotalMul(), 1.0f);
    EXPECT_EQ(Mgr().GetBoostMulDes(), "");
    EXPECT_TRUE(BonusChannels::GetUseTimeDic().empty());
}

TEST_F(BoostMgrTest, TimersTakeTheFirstRowOfTheirType) {
    Mgr().Init();
    // Both row 1 and row 4 belong to this type; the first one sets the multiple to 2 and the later
    // 3 is ignored.
    EXPECT_FLOAT_EQ(Timer(BoostType::Boost_x2).multiple, 2);
    EXPECT_EQ(Timer(BoostType::Boost_x2).iconStr, "icon_1");
    // No row: multiple 1, no icon.
    EXPECT_FLOAT_EQ(Timer(BoostType::Boost_x1000).multiple, 1);
    EXPECT_EQ(Timer(BoostType::Boost_x1000).iconStr, "");
}

TEST_F(BoostMgrTest, RunningMultiplesAddAndAnExpiryDropsItsShareWithinASecond) {
    Mgr().Init();
    Mgr().AddBoost(1, true, false);  // x2 for 100 s
    Mgr().AddBoost(2, true, false);  // x4 for 300 s
    // Multiples are added, not multiplied: 2 + 4 = 6.
    EXPECT_FLOAT_EQ(BonusChannels::GetTotalMul(), 6);
    EXPECT_EQ(Mgr().GetBoostMulDes(), "x6");

    // Created after both boosts were started, so it counts only the change caused by the expiry.
    PostCount posts{SendType::TotalBoostMulChange};
    Seconds(99);
    EXPECT_FLOAT_EQ(Mgr().GetTotalMul(), 6);
    // At 101 s the 100-second run is over. Its share of 2 leaves the total, and the change is
    // announced once.
    Seconds(2);
    EXPECT_FLOAT_EQ(Mgr().GetTotalMul(), 4);
    EXPECT_EQ(posts[SendType::TotalBoostMulChange], 1);
    EXPECT_FALSE(Timer(BoostType::Boost_x2).inUse);
}

TEST_F(BoostMgrTest, FractionalTotalIsShownWithSevenDigitsAtMost) {
    AddBoostRow(5, BoostType::Boost_x5, 0.5f, 10);
    AddBoostRow(6, BoostType::Boost_x20, 1.1f, 10);
    AddBoostRow(7, BoostType::Boost_x50, 2.2f, 10);
    struct Case {
        int first;
        int second;
        const char* text;
    };
    // In float, 1.1 + 2.2 comes out slightly above 3.3; limiting the digits keeps that error out
    // of the text.
    for (Case c : {Case{1, 5, "x2.5"}, Case{6, 7, "x3.3"}}) {
        // Empties the store and the process state so that the boosts of the first case do not run
        // on into the second.
        store.DeleteAll();
        Restart();
        Mgr().Init();
        Mgr().AddBoost(c.first, true, false);
        Mgr().AddBoost(c.second, true, false);
        EXPECT_EQ(Mgr().GetBoostMulDes(), c.text);
    }
}

// Windows showing the time left read the payload of every count.
class BoostTimePosts : public PostListener {
public:
    BoostTimePosts() : PostListener({SendType::BoostTime}) {}
    struct Count {
        BoostType type;
        std::int64_t left;
        float multiple;
    };
    std::vector<Count> counts;

private:
    void Record(const MsgArgs& a) override {
        // The types are checked before the values are read: a failed ASSERT leaves the function,
        // so Get is never called for a wrong type.
        ASSERT_TRUE(a.Is<BoostType>(0) && a.Is<std::int64_t>(1) && a.Is<float>(2));
        counts.push_back({a.Get<BoostType>(0), a.Get<std::int64_t>(1), a.Get<float>(2)});
    }
};

TEST_F(BoostMgrTest, EveryCountPostsTheTypeTheSecondsLeftAndTheMultiple) {
    Mgr().Init();
    Mgr().AddBoost(2, true, false);  // x4 for 300 s
    BoostTimePosts posts;
    Seconds(1);
    // Four frames make up this second but cause a single count.
    ASSERT_EQ(posts.counts.size(), 1u);  // idle timers post nothing
    EXPECT_EQ(posts.counts[0].type, BoostType::Boost_x4);
    EXPECT_EQ(posts.counts[0].left, 299);
    EXPECT_FLOAT_EQ(posts.counts[0].multiple, 4);
}

TEST_F(BoostMgrTest, UsingAnItemTwiceExtendsTheRunAndKeepsItsStart) {
    Mgr().Init();
    std::int64_t start = Now();
    Mgr().AddBoost(1, true, false);
    MoveClock(10);
    Mgr().AddBoost(1, true, false);
    // The second use adds its 100 s to the end already set, not to the current time, so the ten
    // seconds in between do not lengthen the run.
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), start + 200);
    EXPECT_EQ(Timer(BoostType::Boost_x2).LastTime(), start);
    EXPECT_EQ(store.GetString("BoostTotalTime_Boost_x2", ""), std::to_string(start + 200));
}

TEST_F(BoostMgrTest, AddBoostGivesOneChargeAndSpendsItOnlyWhenAsked) {
    Mgr().Init();
    Mgr().AddBoost(1, true, false);
    // The charge was given and spent in the same call, which leaves none.
    EXPECT_EQ(Mgr().GetInfo(1)->BoostBackpack(), 0);
    EXPECT_TRUE(Timer(BoostType::Boost_x2).inUse);

    Mgr().AddBoost(2, false, false);
    EXPECT_EQ(Mgr().GetInfo(2)->BoostBackpack(), 1);
    // The fallback of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(store.GetInt("BoostBackpack_2", -1), 1);
    EXPECT_FALSE(Timer(BoostType::Boost_x4).inUse);
    EXPECT_EQ(Timer(BoostType::Boost_x4).TotalTime(), 0);
}

TEST_F(BoostMgrTest, UsingMoreChargesThanHeldChangesNothing) {
    Mgr().Init();
    Mgr().AddBoost(2, false, false);
    // One count above the single charge held, and one negative, which must not add charges or
    // shorten a run.
    for (int count : {2, -1}) {
        Mgr().GetInfo(2)->Use(count);
        EXPECT_EQ(Mgr().GetInfo(2)->BoostBackpack(), 1) << count;
        EXPECT_EQ(Timer(BoostType::Boost_x4).TotalTime(), 0) << count;
    }
}

TEST_F(BoostMgrTest, UnknownItemOrTypeDoesNothing) {
    Mgr().Init();
    // Set up after Init, whose own announcement of the total would otherwise be counted.
    PostCount posts{SendType::BoostBackpackChange, SendType::TotalBoostMulChange};
    Mgr().AddBoost(99, true, false);
    // 42 stands for no timer, so the lookup must cope with finding none.
    Mgr().AddTime(static_cast<BoostType>(42), 100);
    EXPECT_EQ(posts[SendType::BoostBackpackChange], 0);
    EXPECT_EQ(posts[SendType::TotalBoostMulChange], 0);
}

TEST_F(BoostMgrTest, ChargesAndRunningBoostsOutliveARestart) {
    Mgr().Init();
    Mgr().AddBoost(2, true, false);  // x4 for 300 s
    Mgr().AddBoost(3, false, false);
    Restart();
    // The clock moves between the two sessions. The run of 300 s goes on while the game is closed
    // and has 200 s left.
    MoveClock(100);
    Mgr().Init();
    EXPECT_EQ(Mgr().GetInfo(3)->BoostBackpack(), 1);
    EXPECT_TRUE(Timer(BoostType::Boost_x4).inUse);
    EXPECT_EQ(Timer(BoostType::Boost_x4).OffestTime, 200);
    EXPECT_FLOAT_EQ(Mgr().GetTotalMul(), 4);
}

TEST_F(BoostMgrTest, ABoostThatEndedWhileClosedRestartsFromNow) {
    StoreTimer(BoostType::Boost_x4, kStart - 50, kStart - 350);
    Mgr().Init();
    EXPECT_FALSE(Timer(BoostType::Boost_x4).inUse);
    EXPECT_FLOAT_EQ(Mgr().GetTotalMul(), 1);
    Mgr().AddBoost(2, true, false);
    // The new run counts from now. Adding to the old end would give only 250 s, as that end lies
    // 50 s in the past.
    EXPECT_EQ(Timer(BoostType::Boost_x4).TotalTime(), kStart + 300);
    EXPECT_EQ(Timer(BoostType::Boost_x4).LastTime(), kStart);
}

TEST_F(BoostMgrTest, AnEndPassedDuringAPauseIsFoundOnTheNextCount) {
    Mgr().Init();
    Mgr().AddBoost(1, true, false);  // 100 s
    MoveClock(500);                  // frames did not run
    // A frame of a full second is enough to cause one count, which compares the end with the wall
    // clock and not with the frame time.
    Tick(1.0f);
    EXPECT_FALSE(Timer(BoostType::Boost_x2).inUse);
    EXPECT_FLOAT_EQ(Mgr().GetTotalMul(), 1);
}

// The factories read the total on return, before any frame has counted the timers.
TEST_F(BoostMgrTest, ReturningFromTimeAwayDropsABoostThatEndedMeanwhile) {
    Mgr().Init();
    Mgr().AddBoost(1, true, false);  // x2, 100 s
    Mgr().AddBoost(2, true, false);  // x4, 300 s
    MoveClock(200);
    // No tick follows, so the message alone must bring the timers up to date. After 200 s the x2
    // run is over and the x4 run has 100 s left.
    Send::SendMsg(SendType::OfflineTimeGain, std::int64_t{200});
    EXPECT_FLOAT_EQ(Mgr().GetTotalMul(), 4);
}

// A clock that went back counts as no time passed: no run ever holds more than it was given.
TEST_F(BoostMgrTest, AClockThatWentBackKeepsWhatTheRunHadLeft) {
    Mgr().Init();
    Mgr().AddBoost(2, true, false);  // x4, 300 s
    // Leaves 290 s, the upper limit for the checks below.
    Seconds(10);
    const std::int64_t day = 86400;
    for (std::int64_t back : {day, 27 * 365 * day}) {
        MoveClock(-back);
        Seconds(1);
        EXPECT_LE(Timer(BoostType::Boost_x4).OffestTime, 290) << back;
        // Each pass plays one second, so 290 falls to 289 and then to 288. The jumps themselves
        // take nothing.
        EXPECT_GE(Timer(BoostType::Boost_x4).OffestTime, 288) << back;
    }
    // Across a restart: the last save is the latest time the game has seen.
    Send::SendMsg(SendType::SaveGame);
    // Taken after the save, so it is what the next session must find, although its clock starts a
    // day earlier.
    std::int64_t left = Timer(BoostType::Boost_x4).TotalTime() - Now();
    Restart();
    MoveClock(-day);
    Mgr().Init();
    EXPECT_EQ(Timer(BoostType::Boost_x4).OffestTime, left);
    EXPECT_EQ(Mgr().GetUseTimeDic().front().seconds, left);
}

// Only the move itself is no time: the seconds played after it count, wherever in its second
// the clock stood when it went back (frames of 20 ms, which the test's wall clock follows exactly).
TEST_F(BoostMgrTest, SecondsPlayedAfterAClockSetBackCountWhateverTheMillisecond) {
    for (std::int64_t millis : {0, 250, 300, 340, 480, 490, 499, 500, 501, 750, 999}) {
        Restart();
        store.DeleteAll();
        // Moves the clock forward to the wanted millisecond, never back. From 750 to 250, for
        // example, it moves (250 - 750 + 1000) % 1000 = 500.
        wall.Move((millis - wall.NowMillis() % 1000 + 1000) % 1000);
        Mgr().Init();
        Mgr().AddBoost(2, true, false);  // x4, 300 s
        auto left = [] {
            return Timer(BoostType::Boost_x4).TotalTime() - TimeMgr::Instance().GetTimeStamp(true);
        };
        auto play = [this](int seconds) {
            // Fifty frames of 20 ms make one second.
            for (int frame = 0; frame < seconds * 50; ++frame) Tick(0.02f);
        };
        play(10);
        std::int64_t before = left();
        MoveClock(-86400);
        play(2);
        // Exactly the two seconds played after the jump are gone, for every starting millisecond.
        EXPECT_EQ(left(), before - 2) << millis;
    }
}

TEST_F(BoostMgrTest, SaveStampsEveryTimer) {
    Mgr().Init();
    MoveClock(7);
    Send::SendMsg(SendType::SaveGame);
    // Idle timers are stamped as well, including those without a design row.
    for (const auto& timer : Mgr().timerList) EXPECT_EQ(timer->LastTime(), kStart + 7);
    EXPECT_EQ(store.GetString("BoostLastTime_Boost_x1000", ""), std::to_string(kStart + 7));
}

TEST_F(BoostMgrTest, TimeLeftAtTheLastSaveIsListedShortestFirst) {
    StoreTimer(BoostType::Boost_x2, kStart + 100, kStart);
    StoreTimer(BoostType::Boost_x10, kStart + 40, kStart);
    StoreTimer(BoostType::Boost_x4, kStart - 10, kStart);  // clock moved back past the end
    Mgr().Init();
    // The seconds are the end minus the last stamp, so x10 has 40 and x2 has 100. For x4 that
    // gives -10, and a run with nothing left is not listed.
    BoostTimeList list = BonusChannels::GetUseTimeDic();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[0].multiple, 10);
    EXPECT_EQ(list[0].seconds, 40);
    EXPECT_FLOAT_EQ(list[1].multiple, 2);
    EXPECT_EQ(list[1].seconds, 100);
}

// Two types that share a multiple each keep their own time.
TEST_F(BoostMgrTest, TypesWithTheSameMultipleKeepTheirOwnEntries) {
    // Gives the x5 timer the same multiple of 2 as the x2 timer, so a list keyed by multiple would
    // lose one of the two.
    AddBoostRow(5, BoostType::Boost_x5, 2, 60);
    StoreTimer(BoostType::Boost_x2, kStart + 100, kStart);
    StoreTimer(BoostType::Boost_x5, kStart + 60, kStart);
    Mgr().Init();
    BoostTimeList list = Mgr().GetUseTimeDic();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].seconds, 60);
    EXPECT_EQ(list[1].seconds, 100);
}

TEST_F(BoostMgrTest, UnreadableStoredStampsReadAsNeverUsed) {
    store.SetString("BoostTotalTime_Boost_x2", "soon");
    Mgr().Init();
    // Text that is no number reads as 0, the same as a timer that was never started.
    EXPECT_EQ(Timer(BoostType::Boost_x2).TotalTime(), 0);
    EXPECT_FALSE(Timer(BoostType::Boost_x2).inUse);
}

TEST_F(BoostMgrTest, FlyingRewardIsOfferedEveryMinuteOfFramesOnceTheLastIsGone) {
    Mgr().Init();
    PostCount posts{SendType::ShowFlyReward};
    Seconds(59);
    EXPECT_EQ(posts[SendType::ShowFlyReward], 0);
    Seconds(1);
    EXPECT_EQ(posts[SendType::ShowFlyReward], 1);
    // Two more minutes bring no second offer while the first is still showing.
    Seconds(120);
    EXPECT_EQ(posts[SendType::ShowFlyReward], 1);
    Send::SendMsg(SendType::HideFlyReward);
    // The minute starts anew when the reward is hidden; the 120 s played before do not count
    // towards it.
    Seconds(59);
    EXPECT_EQ(posts[SendType::ShowFlyReward], 1);
    Seconds(1);
    EXPECT_EQ(posts[SendType::ShowFlyReward], 2);
}

}  // namespace
