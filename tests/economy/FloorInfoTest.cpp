/*
 * Exercises a single floor's economy from its locked row up to the prestige limit: unlock cost,
 * countdown, upgrades, bonuses and income per second. A test first writes table rows, bonus
 * callbacks and saved values, then calls Boot so that the floors are built from them, and only
 * then acts on a floor. Time passes in two ways: MoveClock shifts the wall clock that countdowns
 * are measured by, while Tick runs a frame in which the floor reacts. Results are read from the
 * floor, the wallet in CurrencyMgr, the memory store and the log of bus posts.
 */
#include <cmath>

#include "economy/FloorWorld.h"
#include "frame/save/TimeMgr.h"
#include "refdata/tables/ProgressionEnums.h"

namespace {

// The floor ID comes before the factory ID: floor 12 of factory 2 gives "FLOOR_LEVEL_12_2". With
// the two swapped, a test would write or read an entry the floor doesn't use.
std::string Key(const char* name, int floorID, int factory) {
    return std::string(name) + "_" + std::to_string(floorID) + "_" + std::to_string(factory);
}

}  // namespace

class FloorEconomy : public FloorWorld {
protected:
    // Seconds, the unit in which the countdown stamp is stored, so a stamp can be compared with
    // this value directly.
    std::int64_t Now() const { return TimeMgr::Instance().GetTimeStamp(true); }
    void Cash(double value) { CurrencyMgr::Instance().SetGold(value); }
    void Diamonds(double value) { CurrencyMgr::Instance().SetDiamond(value); }
    double Gold() const { return CurrencyMgr::Instance().Gold(); }
    // Builds floor 1 and pays and starts the countdown of floor 2.
    FloorInfo& StartFloorTwoCountdown(float minutes) {
        // The length is in minutes and has to be in the row before Boot builds the floor from it.
        Row(2).UnlockTime = minutes;
        Boot();
        Floor(1).TryUnlock(false, false);
        // Gives exactly the unlock cost, so the wallet stands at 0 once the countdown has been
        // paid for.
        Cash(Floor(2).GetUnlockCost());
        // False here doesn't mean refused: the cost is taken and the countdown starts, but the
        // floor isn't built yet.
        EXPECT_FALSE(Floor(2).TryUnlock(false, false));
        return Floor(2);
    }
};

TEST_F(FloorEconomy, NewGameOpensTheFirstFloorForFreeWithItsMessagesAndEvents) {
    Boot();
    FloorInfo& floor = Floor(1);
    ASSERT_EQ(floor.State, FloorState::Lock);
    EXPECT_TRUE(floor.IsFreeCost());
    EXPECT_TRUE(floor.CanUnlock());
    std::vector<MissionType> missions;
    // The address of the local vector serves as the listener's key, which keeps it apart from the
    // fixture's own listener for the same message.
    Send::RegisterMsg(SendType::MissionValueAdd, &missions,
                      [&](const MsgArgs& objs) { missions.push_back(objs.GetEnum<MissionType>(0)); });
    // Drops what Boot posted and logged, so the checks below see the unlock alone.
    posts.clear();
    analytics.Clear();

    EXPECT_TRUE(floor.TryUnlock(false, false));

    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(floor.State, FloorState::Unlock);
    EXPECT_EQ(store.GetInt(Key("FLOOR_LEVEL", 1, 1), -1), 1);
    EXPECT_DOUBLE_EQ(floor.gain, 20);
    // The fixture logs a wide range of message types, so the five that matter are filtered out
    // first. Their relative order is then checked exactly, while other posts in between don't
    // disturb the test.
    std::vector<SendType> floorPosts;
    for (SendType t : posts)
        if (t == SendType::TrySetTotalSecondIncome || t == SendType::FloorUpgrade ||
            t == SendType::UnlockFloorSuccess || t == SendType::ShowRate || t == SendType::FloorUnlock)
            floorPosts.push_back(t);
    EXPECT_EQ(floorPosts, (std::vector<SendType>{SendType::TrySetTotalSecondIncome, SendType::FloorUpgrade,
                                                 SendType::UnlockFloorSuccess, SendType::ShowRate,
                                                 SendType::FloorUnlock}));
    // Spend is reported first even though this floor costs nothing.
    EXPECT_EQ(missions, (std::vector<MissionType>{MissionType::Spend, MissionType::UnlockFactory,
                                                  MissionType::ReachFloorAny, MissionType::ReachFloor}));
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"FactoryUnlock:0001", "production:100:1"}));
}

// Expected values for one saved state. They fit gain = 10^floorID * (2 + 1.4 * (level - 1)) *
// 2^prestige and upgrade cost = 12 * 10^floorID * level * 2^prestige * grindRate. Floor 12 at
// level 3 with one prestige gives 1e12 * 4.8 * 2 = 9.6e12 and 12e12 * 3 * 2 = 7.2e13. The grind
// rate raises the cost but not the gain, and level 0 makes both 0.
struct GainCase {
    int floorID, level, prestige, grindRate;
    double gain, upgradeCost;
};

TEST_F(FloorEconomy, GainAndUpgradeCostFollowLevelPrestigeAndCostRate) {
    const GainCase cases[] = {
        {1, 1, 0, 1, 20, 120},        {1, 1, 0, 2, 20, 240}, {12, 3, 1, 1, 9.6e12, 7.2e13},
        {5, 10, 0, 3, 1.46e6, 3.6e7}, {7, 0, 0, 1, 0, 0},
    };
    Boot();
    for (const GainCase& c : cases) {
        int factory = Row(c.floorID).Factory;
        store.SetInt(Key("FLOOR_LEVEL", c.floorID, factory), c.level);
        store.SetInt(Key("FLOOR_PRESTIGE_LEVEL", c.floorID, factory), c.prestige);
        Row(c.floorID).GrindRate = c.grindRate;
        // Builds a separate floor from the changed row and the stored values, so the cases need no
        // new Boot and leave the registry's floors alone.
        FloorInfo floor(&Factory(factory), &Row(c.floorID));
        SCOPED_TRACE("floor " + std::to_string(c.floorID) + " grind " + std::to_string(c.grindRate));
        EXPECT_DOUBLE_EQ(floor.gain, c.gain);
        EXPECT_DOUBLE_EQ(floor.GetUpgradeCost(), c.upgradeCost);
    }
}

TEST_F(FloorEconomy, UnlockCostIsFreeOnlyForTheFirstFloorOfTheWorld) {
    // Only row 2 gets the higher rate, which shows whose rate a cost uses: floor 3 below costs
    // twice as much although its own row still has rate 1. The rate is taken from the row of the
    // floor before.
    Row(2).GrindRate = 2;
    TableRows::Floor(41, 4, FactoryType::Chicken, 1, 0);  // the floor before it is missing from the table
    Boot();
    EXPECT_DOUBLE_EQ(Floor(1).GetUnlockCost(), 0);
    EXPECT_DOUBLE_EQ(Floor(2).GetUnlockCost(), 8000);
    EXPECT_DOUBLE_EQ(Floor(3).GetUnlockCost(), 1e4 * 2 * 7);
    EXPECT_DOUBLE_EQ(Floor(11).GetUnlockCost(), 8e12);
    // Floor 21 opens world 101, but the current world is still 100, so it isn't free yet.
    EXPECT_FALSE(Floor(21).IsFreeCost());
    // Row 40 doesn't exist, so there is nothing to derive a price from and the cost comes out as
    // 0.
    EXPECT_DOUBLE_EQ(Floor(41).GetUnlockCost(), 0);
    // Floor 1 is still locked at this point; the refused attempt must leave floor 2 in the Lock
    // state rather than start anything.
    EXPECT_FALSE(Floor(2).CanUnlock());
    EXPECT_FALSE(Floor(2).TryUnlock(false, false));
    EXPECT_EQ(Floor(2).State, FloorState::Lock);
}

TEST_F(FloorEconomy, TheNextWorldsFirstFloorIsFree) {
    // The current world is read from the save, so it has to be stored before Boot. World 101 holds
    // factory 3, whose floors are 21 to 30.
    store.SetInt("CUR_WORLD_ID_KEY", 101);
    Boot();
    EXPECT_TRUE(Floor(21).IsFreeCost());
    // Floor 11 is the first of its factory but not of a world, so it has to be paid for.
    EXPECT_FALSE(Floor(11).IsFreeCost());
}

TEST_F(FloorEconomy, StepsAndStepProgressByLevel) {
    Boot();
    FloorInfo& floor = Floor(1);
    // Progress is the share of the current step's levels already gained. Step 1 covers five
    // levels, so level 4 gives 4 / 5 = 0.8. Step 4 runs from 15 to 25, so level 16 gives 1 / 10 =
    // 0.1. Reaching a boundary starts the next step at 0, except at level 25, the top, which shows
    // a full bar.
    const struct {
        int level, step;
        float progress;
    } cases[] = {{0, 1, 0}, {4, 1, 0.8f}, {5, 2, 0}, {15, 4, 0}, {16, 4, 0.1f}, {24, 4, 0.9f}, {25, 5, 1.0f}};
    for (const auto& c : cases) {
        floor.SetLevel(c.level);
        EXPECT_EQ(floor.GetShowStep(), c.step) << "level " << c.level;
        EXPECT_FLOAT_EQ(floor.GetStepProgress(), c.progress) << "level " << c.level;
    }
}

TEST_F(FloorEconomy, TopLevelRefusesUnlockAndUpgradeWhateverTheCash) {
    store.SetInt(Key("FLOOR_LEVEL", 1, 1), 25);
    Boot();
    // Far more than any cost here, so a refusal can only come from the level. The same cash pays
    // for the upgrade from level 24 further down.
    Cash(1e300);
    FloorInfo& floor = Floor(1);
    EXPECT_TRUE(floor.IsMax());
    EXPECT_FALSE(floor.CanUpgrade());
    EXPECT_FALSE(floor.CanUnlock());
    EXPECT_FALSE(floor.TryUpgrade());
    EXPECT_EQ(floor.Level(), 25);
    floor.SetLevel(24);
    EXPECT_FALSE(floor.IsMax());
    EXPECT_TRUE(floor.TryUpgrade());
}

TEST_F(FloorEconomy, UpgradePaysTheCostAndRefusesWhenCashIsShort) {
    Boot();
    FloorInfo& floor = Floor(1);
    floor.TryUnlock(false, false);
    // One short of the 120 that level 1 costs. A refused upgrade must change neither level nor
    // gold.
    Cash(119);
    EXPECT_FALSE(floor.TryUpgrade());
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_DOUBLE_EQ(Gold(), 119);
    Cash(150);
    EXPECT_TRUE(floor.TryUpgrade());
    EXPECT_EQ(floor.Level(), 2);
    // 150 - 120 = 30, and the gain is recalculated with the new level: 10 * (2 + 1.4) = 34.
    EXPECT_DOUBLE_EQ(Gold(), 30);
    EXPECT_DOUBLE_EQ(floor.gain, 34);
}

// The cost is taken when the countdown starts, so completion must depend on elapsed time alone.
TEST_F(FloorEconomy, FinishedCountdownUnlocksWithoutASecondPayment) {
    FloorInfo& floor = StartFloorTwoCountdown(10);
    EXPECT_EQ(floor.State, FloorState::WaitCutDown);
    EXPECT_DOUBLE_EQ(Gold(), 0);
    // The start time is stored, not the time left, so the countdown can be worked out again from
    // the clock after a restart.
    EXPECT_EQ(store.GetString(Key("FLOOR_UNLOCK_TIME", 2, 1), ""), std::to_string(Now()));
    EXPECT_EQ(Count(SendType::RefreshFloorView), 1);

    MoveClock(150);
    // 150 of 600 seconds are over. The 450 left are 7.5 minutes, of which 7 whole ones count: 7 *
    // 5 + 5 = 40 diamonds.
    EXPECT_FLOAT_EQ(floor.GetUnlockTimeProgress(), 0.25f);
    EXPECT_DOUBLE_EQ(floor.GetSkipUnlockTimeCost(), 40);
    // Two half-second frames add up to one second and give a single post, so the countdown message
    // isn't sent on each frame.
    Tick(floor, 0.5f);
    Tick(floor, 0.5f);
    EXPECT_EQ(Count(SendType::CheckUnlockTimeChange), 1);

    // Cash is short of the unlock cost now: the countdown still completes.
    MoveClock(450);
    posts.clear();
    // Moving the clock only makes the countdown due; it is the floor's next Update that builds the
    // floor.
    Tick(floor, 1.0f);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(floor.State, FloorState::Unlock);
    EXPECT_DOUBLE_EQ(Gold(), 0);
    // "0" marks that no countdown is running, which keeps a later load from resuming this one.
    EXPECT_EQ(store.GetString(Key("FLOOR_UNLOCK_TIME", 2, 1), ""), "0");
    EXPECT_EQ(Count(SendType::FloorUnlock), 1);
    EXPECT_EQ(Count(SendType::RefreshFloorView), 1);
}

// A clock that went back counts as no time passed: the countdown never gets longer.
TEST_F(FloorEconomy, AClockThatWentBackKeepsTheCountdownsProgress) {
    FloorInfo& floor = StartFloorTwoCountdown(10);
    MoveClock(150);
    // Lets the floor run a frame at 150 seconds before the clock goes back a day. The progress of
    // 150 / 600 = 0.25 must then survive the jump.
    Tick(floor, 1.0f);
    MoveClock(-86400);
    Tick(floor, 1.0f);
    EXPECT_FLOAT_EQ(floor.GetUnlockTimeProgress(), 0.25f);
    EXPECT_EQ(floor.State, FloorState::WaitCutDown);
    // Stored while the clock was later: the countdown starts over from now at the latest.
    store.SetString(Key("FLOOR_UNLOCK_TIME", 2, 1), std::to_string(Now() + 86400));
    // Building the floor anew makes it read the stored stamp, and a stamp in the future is brought
    // back to the present.
    FloorInfo again(&Factory(1), &Row(2));
    EXPECT_EQ(again.UnlockTime(), Now());
}

TEST_F(FloorEconomy, DiamondSkipCostsFivePerWholeMinuteLeftPlusFive) {
    FloorInfo& floor = StartFloorTwoCountdown(60);
    MoveClock(6);  // 59.9 minutes left
    // 59 whole minutes count, so the price is 59 * 5 + 5 = 300.
    EXPECT_DOUBLE_EQ(floor.GetSkipUnlockTimeCost(), 300);
    Diamonds(299);
    // One diamond short: the skip is refused without taking any, and the countdown goes on.
    EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 299);
    EXPECT_EQ(floor.State, FloorState::WaitCutDown);

    Diamonds(300);
    posts.clear();
    EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 0);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_EQ(Count(SendType::FloorUnlock), 1);
    // A built floor has nothing left to skip.
    Diamonds(500);
    EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 500);
}

TEST_F(FloorEconomy, SkipNeedsAStartedCountdownAndAnAdvertSkipIsFree) {
    FloorInfo& floor = StartFloorTwoCountdown(5);
    Diamonds(1000);
    // Floor 3 has no countdown running, so the skip must fail before any diamonds are taken,
    // however many there are.
    EXPECT_FALSE(Floor(3).TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 1000);
    EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::AD));
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 1000);
}

TEST_F(FloorEconomy, StoredCountdownStampDecidesTheStateAtLoad) {
    // The row of floor 2 has no unlock time, so the stamp alone decides here. "0" means no
    // countdown, and "12ab" is rejected as a whole instead of being read as 12.
    const struct {
        const char* stamp;
        FloorState state;
    } cases[] = {
        {"1699999000", FloorState::WaitCutDown}, {"0", FloorState::Lock}, {"12ab", FloorState::Lock}};
    Boot();
    for (const auto& c : cases) {
        store.SetString(Key("FLOOR_UNLOCK_TIME", 2, 1), c.stamp);
        FloorInfo floor(&Factory(1), &Row(2));
        EXPECT_EQ(floor.State, c.state) << c.stamp;
    }
}

TEST_F(FloorEconomy, EachPrestigeResetsToLevelOneAndDoublesGainAndCost) {
    store.SetInt(Key("FLOOR_LEVEL", 3, 1), 25);
    Boot();
    FloorInfo& floor = Floor(3);
    // Level 1 values of floor 3 without prestige. The bonus doubles each time rather than adding
    // up: after the third prestige the gain is 2000 * 8 = 16000 and the upgrade cost 12000 * 8 =
    // 96000.
    const double gainAtOne = 2000, costAtOne = 12000;
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(floor.CanPrestige()) << k;
        floor.PrestigeUpgrade();
        EXPECT_EQ(floor.Level(), 1);
        EXPECT_EQ(store.GetInt(Key("FLOOR_PRESTIGE_LEVEL", 3, 1), -1), k);
        EXPECT_DOUBLE_EQ(floor.gain, gainAtOne * std::pow(2, k));
        EXPECT_DOUBLE_EQ(floor.GetUpgradeCost(), costAtOne * std::pow(2, k));
        // Prestige needs the top level again after each reset. It also means that after the third
        // round only the prestige limit can explain the refusal below.
        floor.SetLevel(25);
    }
    EXPECT_TRUE(floor.IsPrestigeMax());
    EXPECT_FALSE(floor.CanPrestige());
    EXPECT_EQ(Count(SendType::FloorPrestigeUpgrade), 3);
    std::vector<std::string> events;
    // Upgrades and unlocks may log design events too, so only names that begin with "PrestigeUp"
    // are kept.
    for (const std::string& e : DesignEvents())
        if (e.rfind("PrestigeUp", 0) == 0) events.push_back(e);
    EXPECT_EQ(events, (std::vector<std::string>{"PrestigeUp:0003_001", "PrestigeUp:0003_002",
                                                "PrestigeUp:0003_003"}));
}

TEST_F(FloorEconomy, ResearchReachesEveryFloorButEfficiencyAndRevenueOnlyTheLowestThree) {
    // The callback returns the extra share, which the floor adds to 1: 0.25 becomes a multiplier
    // of 1.25. It is installed before Boot so the floors start out with it.
    BonusChannels::SetUpgradeProfit([](ProfitType t) {
        switch (t) {
            case ProfitType::ConveyorSpeed: return 1.0f;
            case ProfitType::ProductPrice: return 0.5f;
            case ProfitType::Efficiency: return 0.25f;
            case ProfitType::Revenue: return 0.5f;
            default: return 0.0f;
        }
    });
    Boot();
    for (int id : {1, 3, 4, 10, 11, 13, 14}) {
        // The limit is tested against GetFloorID, the floor's own answer, and not against the ID
        // used to look it up.
        bool low = Floor(id).GetFloorID() <= 3;
        EXPECT_FLOAT_EQ(Floor(id).ConveyorSpeedMul, 2.0f) << id;
        EXPECT_FLOAT_EQ(Floor(id).productPriceMul, 1.5f) << id;
        EXPECT_FLOAT_EQ(Floor(id).efficiencyMul, low ? 1.25f : 1.0f) << id;
        EXPECT_FLOAT_EQ(Floor(id).revenueMul, low ? 1.5f : 1.0f) << id;
    }
    Floor(1).TryUnlock(false, false);
    // Price and revenue multiply each other: 20 * 1.5 * 1.5 = 45. Efficiency and conveyor speed
    // don't enter the gain of a single product.
    EXPECT_DOUBLE_EQ(Floor(1).gain, 20 * 1.5 * 1.5);
}

TEST_F(FloorEconomy, CeoSkillsScaleGainUpgradeCostAndUnlockTimeByPosition) {
    BonusChannels::SetTypeAddition([](CEOSkillType t) {
        switch (t) {
            case CEOSkillType::Profits: return 0.5f;
            case CEOSkillType::UpgradePrice1: return 0.5f;
            case CEOSkillType::UpgradePrice2: return 1.0f;
            case CEOSkillType::FactorTime: return 1.0f;
            case CEOSkillType::FloorTime: return 0.5f;
            default: return 0.0f;
        }
    });
    Row(11).UnlockTime = 2;
    Row(12).UnlockTime = 2;
    // Level 0 has neither cost nor gain, so both floors are stored as built to give the skills
    // something to scale.
    store.SetInt(Key("FLOOR_LEVEL", 5, 1), 1);
    store.SetInt(Key("FLOOR_LEVEL", 6, 1), 1);
    Boot();
    // The first floor of factory 2 uses FactorTime, 2 * (1 + 1) = 4 minutes, while the one after
    // it uses FloorTime, 2 * (1 + 0.5) = 3.
    EXPECT_FLOAT_EQ(Floor(11).TotalUnlockTime, 4);
    EXPECT_FLOAT_EQ(Floor(12).TotalUnlockTime, 3);
    // Floors 5 and 6 fall under different price skills: 1 + 0.5 for the first and 1 + 1 for the
    // second.
    EXPECT_DOUBLE_EQ(Floor(5).GetUpgradeCost(), 1e5 * 12 * 1.5);
    EXPECT_DOUBLE_EQ(Floor(6).GetUpgradeCost(), 1e6 * 12 * 2);
    // Only the 1.5 comes from a skill. The rest, 1e4 * 10 * 2 = 2e5, is the plain level 1 gain of
    // floor 5.
    EXPECT_DOUBLE_EQ(Floor(5).gain, 1e4 * 10 * 1.5 * 2);
}

// Only a floor an animal stands on produces, so only such a floor counts in the income.
TEST_F(FloorEconomy, IncomePerSecondCountsOnlyAFloorWithAnAnimalAndTriplesWithTheSpeedBoost) {
    store.SetInt(Key("FLOOR_LEVEL", 1, 1), 1);
    store.SetInt(Key("FLOOR_LEVEL", 2, 1), 1);
    store.SetInt(Key("FLOOR_CARD_ID", 2, 1), 3);
    Boot();
    FloorInfo& empty = Floor(1);
    FloorInfo& staffed = Floor(2);
    EXPECT_FLOAT_EQ(empty.productTime, 0.5f);
    EXPECT_DOUBLE_EQ(empty.GetPerSecondIncome(), 0);
    EXPECT_FLOAT_EQ(empty.GetPerSecondEggCount(), 0);
    // A gain of 200 every 0.5 seconds makes 400 per second. With the speed boost it is three times
    // that, 1200.
    EXPECT_DOUBLE_EQ(staffed.GetPerSecondIncome(), 400);
    EXPECT_DOUBLE_EQ(Factory(1).FloorsPerSecondIncome, 400);
    FactoryMgr::Instance().BoostOpen = true;
    EXPECT_DOUBLE_EQ(staffed.GetPerSecondIncome(), 1200);
    EXPECT_DOUBLE_EQ(Floor(3).GetPerSecondIncome(), 0);
}

// Placing an animal starts the income at once; carrying it off stops the floor (the card
// stays stored) until it lands again.
TEST_F(FloorEconomy, PlacingAndCarryingAnAnimalMoveTheIncomeTotals) {
    store.SetInt(Key("FLOOR_LEVEL", 1, 1), 1);
    Boot();
    FloorInfo& floor = Floor(1);
    EXPECT_DOUBLE_EQ(FactoryMgr::Instance().FactorysPerSecondIncome, 0);
    floor.SetCardID(1);
    // 20 coins every 0.5 seconds. Both the factory's sum and the total over factories must follow
    // without a frame in between.
    EXPECT_DOUBLE_EQ(Factory(1).FloorsPerSecondIncome, 40);
    EXPECT_DOUBLE_EQ(FactoryMgr::Instance().FactorysPerSecondIncome, 40);

    floor.SetCarried(true);
    EXPECT_DOUBLE_EQ(FactoryMgr::Instance().FactorysPerSecondIncome, 0);
    EXPECT_EQ(store.GetInt(Key("FLOOR_CARD_ID", 1, 1), 0), 1);
    // Five seconds in all, enough for ten products if the floor were still working.
    for (int i = 0; i < 10; ++i) Tick(floor, 0.5f);
    EXPECT_TRUE(floor.ProductInfoList().empty());

    floor.SetCarried(false);
    EXPECT_DOUBLE_EQ(FactoryMgr::Instance().FactorysPerSecondIncome, 40);
    // One product time has passed since landing, so one product starts. It is still on the
    // conveyor because the trip takes a second.
    Tick(floor, 0.5f);
    EXPECT_EQ(floor.ProductInfoList().size(), 1u);
    floor.SetCardID(0);
    EXPECT_DOUBLE_EQ(FactoryMgr::Instance().FactorysPerSecondIncome, 0);
}
