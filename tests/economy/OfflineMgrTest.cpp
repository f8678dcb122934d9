/*
 * Checks how time spent away becomes coins: the stamp taken on leaving, the cap on counted
 * seconds, the boosts that ran meanwhile and the share each factory receives. Most tests store a
 * staffed floor, call Boot, and then let Away pause the manager, move the clock and resume it. On
 * resuming, the manager counts the time, pays the factories, posts the counted seconds and may
 * open a window. The stamp is the state that links these steps, so several tests look at when it
 * is written and when it is ignored.
 */
#include "economy/FloorWorld.h"
#include "economy/Money.h"
#include "frame/save/TimeMgr.h"

class Offline : public FloorWorld {
protected:
    std::int64_t Now() const { return TimeMgr::Instance().GetTimeStamp(true); }
    OfflineMgr& Mgr() { return OfflineMgr::Instance(); }
    // Leaves the app for `seconds` and comes back; returns the posted offline seconds.
    std::int64_t Away(double seconds) {
        // Pausing stamps the moment of leaving, so it has to come before the clock moves.
        Mgr().OnPause(true);
        MoveClock(seconds);
        // -1 can't be mistaken for a count of 0, so it shows that nothing was posted.
        std::int64_t posted = -1;
        Send::RegisterMsg(SendType::OfflineTimeGain, &posted,
                          [&posted](const MsgArgs& objs) { posted = objs.Get<std::int64_t>(0); });
        Mgr().OnPause(false);
        // The listener refers to a local variable, so it has to go before the function returns.
        Send::UnregisterMsg(SendType::OfflineTimeGain, &posted);
        return posted;
    }
    static void Boosts(BoostTimeList list) {
        BonusChannels::SetUseTimeDic([list] { return list; });
    }
};

TEST_F(Offline, CountedTimeIsCappedAndNothingOnFirstLaunch) {
    // The cap is 300 seconds plus the CEO minutes: 300 + 30 * 60 = 2100. It only limits upwards,
    // so 1000 stays 1000, and a stamp 100 seconds in the future gives -100 unchanged.
    const struct {
        std::int64_t away;
        float ceoAwayMinutes;
        std::int64_t counted;
    } cases[] = {{600, 0, 300}, {59, 0, 59}, {3000, 30, 2100}, {1000, 30, 1000}, {-100, 0, -100}};
    Mgr().Init();
    EXPECT_EQ(Mgr().CountOffTime(), 0);
    for (const auto& c : cases) {
        BonusChannels::SetTypeAddition(
            [&c](CEOSkillType t) { return t == CEOSkillType::AwayTime ? c.ceoAwayMinutes : 0.0f; });
        Mgr().SetOfflineDate(Now() - c.away);
        EXPECT_EQ(Mgr().CountOffTime(), c.counted) << c.away;
    }
}

TEST_F(Offline, BoostSegmentsAreTheDifferencesBetweenTimersThatRanSideBySide) {
    // Each entry is a multiplier and the seconds it lasts. Both start together and their
    // multipliers add up: 12 for the first 40 seconds, 2 until second 100, and 1 after that. For
    // 300 seconds this gives 480 + 120 + 200 = 800 times the income. An absence that ends inside a
    // segment is paid only up to its end, so 70 seconds give 480 + 60 = 540.
    const BoostTimeList tenAndTwo = {{10, 40}, {2, 100}};
    const struct {
        BoostTimeList boosts;
        double income;
        std::int64_t time;
        double reward;
    } cases[] = {
        {{}, 2, 300, 600},
        {tenAndTwo, 1, 300, 12 * 40 + 2 * 60 + 1 * 200},
        {tenAndTwo, 1, 30, 12 * 30},
        {tenAndTwo, 1, 70, 12 * 40 + 2 * 30},
        {tenAndTwo, 1, 100, 12 * 40 + 2 * 60},
        {{{3, 50}}, 0.5, 20, 30},
    };
    for (const auto& c : cases) {
        Boosts(c.boosts);
        EXPECT_DOUBLE_EQ(Mgr().CountBoostReward(c.income, c.time), c.reward) << c.time;
    }
}

TEST_F(Offline, RegainPaysEveryFactoryItsShareAndOffersTheWindowFromOneMinute) {
    store.SetInt("FLOOR_LEVEL_1_1", 1);  // 40 coin per second
    store.SetInt("FLOOR_CARD_ID_1_1", 1);
    store.SetInt("FLOOR_LEVEL_11_2", 1);  // built, but no animal: it earned nothing away
    Boot();
    // 600 seconds away are cut to the cap of 300. At a share of a tenth, 40 coins per second give
    // 1200.
    EXPECT_EQ(Away(600), 300);
    EXPECT_EQ(Mgr().LastOffTime(), 300);
    EXPECT_DOUBLE_EQ(Factory(1).Coin(), 0.1 * 300 * 40);
    EXPECT_DOUBLE_EQ(Factory(2).Coin(), 0);
    EXPECT_EQ(ui.opened, std::vector<std::string>{"OfflineWindow"});

    // A second regain right after counts nothing and opens nothing.
    std::int64_t posted = -1;
    Send::RegisterMsg(SendType::OfflineTimeGain, &posted,
                      [&](const MsgArgs& o) { posted = o.Get<std::int64_t>(0); });
    // Resuming without a new pause must not pay the same absence twice.
    Mgr().OnPause(false);
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(ui.opened.size(), 1u);

    EXPECT_EQ(Away(59), 59);
    // 59 seconds still pay 236 coins, but they stay below the minute needed for the window, so the
    // number of opened windows doesn't change.
    EXPECT_DOUBLE_EQ(Factory(1).Coin(), 1200 + Money::Round(0.1 * 59 * 40));
    EXPECT_EQ(ui.opened.size(), 1u);
}

TEST_F(Offline, TheShareWalksTheBoostsThatRanAndTheCeoAwayProfit) {
    store.SetInt("FLOOR_LEVEL_1_1", 1);
    store.SetInt("FLOOR_CARD_ID_1_1", 1);
    Boosts({{10, 40}, {2, 100}});
    BonusChannels::SetTypeAddition(
        [](CEOSkillType t) { return t == CEOSkillType::AwayProfit ? 0.5f : 0.0f; });
    Boot();
    EXPECT_FLOAT_EQ(Mgr().GetOffTimeRewardMul(), 0.15f);
    Away(300);
    // The boosts turn 300 seconds into 800, as in the segment test, so the payment is about 800 *
    // 40 * 0.15 = 4800. The share is multiplied as float and then widened, because a double 0.15
    // is a slightly different number.
    EXPECT_DOUBLE_EQ(Factory(1).Coin(), Money::Round(800 * 40 * static_cast<double>(0.1f * 1.5f)));
}

// The walk already pays each boost for the time it ran: a boost still running counts once.
TEST_F(Offline, ARunningBoostIsCountedOnce) {
    store.SetInt("FLOOR_LEVEL_1_1", 1);
    store.SetInt("FLOOR_CARD_ID_1_1", 1);
    Boosts({{2, 200}});
    // The live multiplier reports the same boost that is in the list. Applying both would pay 3200
    // instead of 1600.
    BonusChannels::SetTotalMul([] { return 2.0f; });
    Boot();
    Away(200);
    EXPECT_DOUBLE_EQ(Factory(1).Coin(), Money::Round(2 * 40 * 200 * static_cast<double>(0.1f)));
}

TEST_F(Offline, AutosaveStampsWhilePlayingButNotWhileAway) {
    Mgr().Init();
    MoveClock(100);
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(store.GetString("OfflineDate", ""), std::to_string(Now()));

    Mgr().OnPause(true);
    std::int64_t left = Now();
    MoveClock(50);
    Send::SendMsg(SendType::SaveGame);
    // The stamp has to stay at the moment of leaving. If the save moved it, the 50 seconds already
    // spent away would be lost.
    EXPECT_EQ(Mgr().OfflineDate(), left);
    EXPECT_EQ(store.GetString("OfflineDate", ""), std::to_string(left));
}

TEST_F(Offline, BadStampAndEarlyFocusChangesCountNothing) {
    // A pause before Init must not write a stamp, or it would replace the saved one before that
    // has been read.
    Mgr().OnPause(true);
    EXPECT_FALSE(store.HasKey("OfflineDate"));
    store.SetString("OfflineDate", "17e9x");
    Mgr().Init();
    // 0 stands for no stamp, so a text that isn't entirely a number counts like a first launch.
    EXPECT_EQ(Mgr().OfflineDate(), 0);
    EXPECT_EQ(Mgr().CountOffTime(), 0);

    // A stamp no clock can reach would overflow the time away.
    for (const char* stamp : {"-9223372036854775808", "9223372036854775807"}) {
        store.SetString("OfflineDate", stamp);
        Mgr().Init();
        EXPECT_EQ(Mgr().OfflineDate(), 0) << stamp;
        EXPECT_EQ(Mgr().CountOffTime(), 0) << stamp;
    }
}
