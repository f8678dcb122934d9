/*
 * Checks the factory registry: which factory and world the player is in, which neighbours and
 * portals are offered, how coins and timed boosts run, and whether income totals follow their
 * bonuses. Tests fill the tables and the store first and call Start afterwards, since that is when
 * the registry reads them. Time is then driven with Tick, and boosts are opened with the same
 * messages the game sends. Several tests rely on the standard layout, in which world 100 has
 * factories 1 to 3 and world 101 has 4 to 6.
 */
#include "EconomyWorld.h"
#include "economy/BonusChannels.h"
#include "economy/FloorInfo.h"
#include "frame/save/TimeMgr.h"
#include "platform/core/Log.h"
#include "../refdata/LogCapture.h"

namespace {

using Registry = EconomyWorld;

TEST_F(Registry, AFreshInstallStandsOnFactoryOneOfWorldHundred) {
    StandardTables();
    Start();
    EXPECT_EQ(Mgr().CurFactoryID(), 1);
    EXPECT_EQ(Mgr().CurWorldID(), 100);
    EXPECT_EQ(Mgr().maxWorldID, 101);
    EXPECT_FALSE(Mgr().BoostOpen);
    EXPECT_FALSE(Mgr().AutoCollect);
    // The point count covers the current world's three factories, while the dictionary holds all
    // six of both worlds.
    EXPECT_EQ(Mgr().GetPointCount(), 3);
    EXPECT_EQ(Mgr().FactoryDic().size(), 6u);
}

TEST_F(Registry, FactoriesAreGroupedInOrderOfFirstAppearance) {
    TableRows::World(100, 1, 2);
    // The rows are deliberately out of order. Factory 2 appears first, and its floor 12 comes
    // before floor 11, so sorting by id would fail both checks.
    TableRows::Floor(12, 2, FactoryType::Cow, 1);
    TableRows::Floor(1, 1, FactoryType::Chicken, 1);
    TableRows::Floor(11, 2, FactoryType::Cow, 1);
    Start();
    std::vector<int> factories;
    for (const auto& [id, f] : Mgr().FactoryDic()) factories.push_back(id);
    EXPECT_EQ(factories, (std::vector<int>{2, 1}));
    std::vector<int> floors;
    for (const auto& [id, f] : Factory(2).FloorDic()) floors.push_back(id);
    EXPECT_EQ(floors, (std::vector<int>{12, 11}));
}

// The answer 0 means there is no neighbour to go to. Building the first floor of factory 1 opens
// factory 2.
TEST_F(Registry, ANeighbourOpensOnlyOnceTheFirstFloorIsBuilt) {
    StandardTables();
    Start();
    EXPECT_EQ(Mgr().GetNextFactoryID(true), 0);
    EXPECT_EQ(Mgr().GetNextFactoryID(false), 0);
    EXPECT_FALSE(Mgr().IsShowPreWorld());
    Factory(1).GetFloorInfoFromID(1)->UpgradeSuccess();
    EXPECT_EQ(Mgr().GetNextFactoryID(true), 2);
    EXPECT_TRUE(Mgr().IsShowNextWorld());
    // Being in the portal is enough to offer the previous world, even from the first factory.
    Mgr().InPortal = true;
    EXPECT_TRUE(Mgr().IsShowPreWorld());
}

// One stored position and its expected neighbours, where 0 stands for none.
struct NeighbourCase {
    int current;
    int world;
    int next;  // with the current factory open
    int prev;
};

TEST_F(Registry, NeighboursStayInsideTheCurrentWorld) {
    StandardTables();
    // Builds the first floor of every factory, since a factory without one offers no neighbour at
    // all. Factory 4, for example, gets floor 31.
    for (int f = 1; f <= 6; ++f) StoreFloor(f, (f - 1) * 10 + 1, 1);
    // Factories 3 and 4 are adjacent by number but belong to different worlds, so neither leads to
    // the other. World 999 has no row and therefore sets no limits: factory 5 gets 6 and 4.
    const NeighbourCase cases[] = {
        {1, 100, 2, 0}, {3, 100, 0, 2}, {4, 101, 5, 0}, {6, 101, 0, 5}, {5, 999, 6, 4}};
    for (const NeighbourCase& c : cases) {
        store.SetInt("CURRENT_FACTORY_ID_KEY", c.current);
        store.SetInt("CUR_WORLD_ID_KEY", c.world);
        // The stored position is read at start, so the registry of the previous case has to go
        // first.
        SingletonRegistry::ResetAll();
        LogCapture log;
        Start();
        EXPECT_EQ(Mgr().GetNextFactoryID(true), c.next) << c.current;
        EXPECT_EQ(Mgr().GetNextFactoryID(false), c.prev) << c.current;
    }
}

TEST_F(Registry, AStoredFactoryTheTablesDoNotHaveFallsBackToTheWorldsFirst) {
    StandardTables();
    store.SetInt("CURRENT_FACTORY_ID_KEY", 77);
    store.SetInt("CUR_WORLD_ID_KEY", 101);
    LogCapture log;
    Start();
    // Factory 77 does not exist, so the player lands on the first factory of stored world 101. The
    // corrected id is also written back to the store.
    EXPECT_EQ(Mgr().CurFactoryID(), 4);
    EXPECT_NE(Mgr().GetCurrentFactory(), nullptr);
    EXPECT_EQ(store.GetInt("CURRENT_FACTORY_ID_KEY"), 4);
}

TEST_F(Registry, ThePortalIsOfferedOnTheLastFactoryOfAWorldWithAWorldAfterIt) {
    StandardTables();
    store.SetInt("CURRENT_FACTORY_ID_KEY", 3);
    StoreFloor(3, 21, 1);
    Start();
    EXPECT_TRUE(Mgr().IShowPortalworld());  // even before the world is complete
    EXPECT_TRUE(Mgr().IsCanPortal());
    // The argument counts from zero, so 2 asks about factory 3.
    EXPECT_FALSE(Mgr().IsFactoryInfoComplete(2));
    Mgr().InPortal = true;
    EXPECT_FALSE(Mgr().IShowPortalworld());
    Mgr().InPortal = false;
    Mgr().SetCurFactoryID(2);
    EXPECT_FALSE(Mgr().IShowPortalworld());
}

// World 101 has no world after it, so entering the next one must change nothing.
TEST_F(Registry, TheLastWorldHasNoPortal) {
    StandardTables();
    store.SetInt("CURRENT_FACTORY_ID_KEY", 6);
    store.SetInt("CUR_WORLD_ID_KEY", 101);
    Start();
    EXPECT_FALSE(Mgr().IShowPortalworld());
    EXPECT_FALSE(Mgr().IsCanPortal());
    Mgr().EnterNextWorld();  // nothing to enter: the player stays
    EXPECT_EQ(Mgr().CurWorldID(), 101);
    EXPECT_EQ(Mgr().CurFactoryID(), 6);
}

// A stored world without a table row gives no portal, and the refusal is logged.
TEST_F(Registry, WithoutAWorldRowThePortalIsRefusedWithAnError) {
    StandardTables();
    store.SetInt("CUR_WORLD_ID_KEY", 555);
    LogCapture log;
    Start();
    EXPECT_FALSE(Mgr().IShowPortalworld());
    EXPECT_FALSE(Mgr().IsCanPortal());
    EXPECT_EQ(log.Errors().back(), "RefWorld is null!");
}

TEST_F(Registry, EnteringTheNextWorldMovesToItsFirstFactoryAndStopsTheOldOne) {
    StandardTables();
    store.SetInt("CURRENT_FACTORY_ID_KEY", 3);
    // Factories 1 and 4 get the same kind of floor with the same level and card, so the total
    // income must be equal before and after the move.
    StoreFloor(1, 1, 1, 1);
    StoreFloor(4, 31, 1, 1);
    Start();
    double income = Mgr().FactorysPerSecondIncome;
    EXPECT_GT(income, 0);
    // Three seconds in small frames, enough for the floor to deliver some coin.
    for (int i = 0; i < 30; ++i) Tick(0.1f);
    double oldCoin = Factory(1).Coin();
    EXPECT_GT(oldCoin, 0);
    EXPECT_EQ(Factory(4).Coin(), 0);  // other worlds stand still

    PostLog posts{SendType::WorldChange, SendType::FactoryChange};
    Mgr().EnterNextWorld();
    EXPECT_EQ(Mgr().CurWorldID(), 101);
    EXPECT_EQ(Mgr().CurFactoryID(), 4);
    EXPECT_EQ(store.GetInt("CUR_WORLD_ID_KEY"), 101);
    EXPECT_EQ(store.GetInt("CURRENT_FACTORY_ID_KEY"), 4);
    // The world message carries the first factory of the new world, not the world's id.
    EXPECT_EQ(posts.Last(SendType::WorldChange), std::vector<double>{4});
    EXPECT_EQ(posts.Count(SendType::FactoryChange), 1u);

    for (int i = 0; i < 30; ++i) Tick(0.1f);
    EXPECT_EQ(Factory(1).Coin(), oldCoin);
    EXPECT_GT(Factory(4).Coin(), 0);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, income);
    // Collecting everything now covers the current world only, so the coin left in factory 1 stays
    // there.
    Mgr().TotalCollect();
    EXPECT_EQ(Factory(1).Coin(), oldCoin);  // not collected from the old world
}

TEST_F(Registry, AutoCollectTakesTheCoinAtOnceThenOncePerSecondForTenMinutes) {
    StandardTables();
    Start();
    Factory(1).SetCoin(5);
    Factory(2).SetCoin(6);
    Factory(4).SetCoin(9);  // another world
    PostLog posts{SendType::AutoCollectOpen, SendType::FactoryCoinChange};
    Send::SendMsg(SendType::OpenAutoCollect);
    // Opening collects straight away: 5 + 6 = 11 from the current world, while the 9 in factory 4
    // is left alone.
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 11);
    EXPECT_EQ(Factory(4).Coin(), 9);
    EXPECT_EQ(posts.Last(SendType::AutoCollectOpen), std::vector<double>{1});
    EXPECT_EQ(posts.Last(SendType::FactoryCoinChange), std::vector<double>{1});

    Factory(1).SetCoin(7);
    // Half a second is too early for the next collection. The second half completes the second and
    // takes the 7, giving 18.
    Tick(0.5f);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 11);
    Tick(0.5f);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 18);
    EXPECT_EQ(Mgr().GetCollectTime(), 599);

    Factory(1).SetCoin(1);
    // A frame of 2.5 s collects the 1 coin once, giving 19. The spare 1.5 s is dropped: had it
    // been kept, the next half second would have collected again.
    Tick(2.5f);  // a long frame collects once
    Factory(1).SetCoin(1);
    Tick(0.5f);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 19);

    // So far 0.5 + 0.5 + 2.5 + 0.5 = 4 s have passed, so this reaches 599 s and leaves the boost
    // open. One more second ends it at 600.
    Tick(595.0f);
    EXPECT_TRUE(Mgr().AutoCollect);
    Tick(1.0f);
    EXPECT_FALSE(Mgr().AutoCollect);
    EXPECT_EQ(posts.Last(SendType::AutoCollectOpen), std::vector<double>{0});
    // Once closed, the time left reads as the full ten minutes again.
    EXPECT_EQ(Mgr().GetCollectTime(), 600);
}

// The second opening discards the 500 s already used. Another 500 s then leaves 600 - 500 = 100.
TEST_F(Registry, OpeningAutoCollectAgainRestartsItsTenMinutes) {
    StandardTables();
    Start();
    Send::SendMsg(SendType::OpenAutoCollect);
    Tick(500.0f);
    Send::SendMsg(SendType::OpenAutoCollect);
    Tick(500.0f);
    EXPECT_TRUE(Mgr().AutoCollect);
    EXPECT_EQ(Mgr().GetCollectTime(), 100);
}

TEST_F(Registry, TheSpeedBoostTriplesProductionForFiveMinutes) {
    StandardTables();
    Start();
    PostLog posts{SendType::SpeedBoostOpen};
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_EQ(Mgr().GetBoostSpeedMul(), 3.0f);
    EXPECT_EQ(posts.Last(SendType::SpeedBoostOpen), std::vector<double>{1});
    // Half a second remains and is shown as 0 whole seconds, so a reading of zero does not mean
    // that the boost has ended.
    Tick(299.5f);
    EXPECT_EQ(Mgr().GetBoostTime(), 0);
    EXPECT_TRUE(Mgr().BoostOpen);
    Tick(0.5f);
    EXPECT_FALSE(Mgr().BoostOpen);
    EXPECT_EQ(Mgr().GetBoostSpeedMul(), 1.0f);
    EXPECT_EQ(posts.Last(SendType::SpeedBoostOpen), std::vector<double>{0});
}

// Extra minutes add to the base times: 10 + 2 minutes is 720 s for collecting and 5 + 1 minutes is
// 360 s for speed.
TEST_F(Registry, ResearchExtraMinutesLengthenAutoCollectAndTheSpeedBoost) {
    StandardTables();
    BonusChannels::SetUpgradeProfit([](ProfitType t) {
        return t == ProfitType::AutoCollectTime ? 2.0f : t == ProfitType::BoostTime ? 1.0f : 0.0f;
    });
    Start();
    // The durations are re-read on this message, so it is sent before either boost opens.
    Send::SendMsg(SendType::ResearchRefresh);
    Send::SendMsg(SendType::OpenAutoCollect);
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_EQ(Mgr().GetCollectTime(), 720);
    EXPECT_EQ(Mgr().GetBoostTime(), 360);
    // The speed boost ends at 350 + 10 = 360 s. Collecting is still on at 710 s and ends at 720 s.
    Tick(350);
    EXPECT_TRUE(Mgr().BoostOpen);
    Tick(10);
    EXPECT_FALSE(Mgr().BoostOpen);
    Tick(350);
    EXPECT_TRUE(Mgr().AutoCollect);
    Tick(10);
    EXPECT_FALSE(Mgr().AutoCollect);
    BonusChannels::SetUpgradeProfit(nullptr);
}

// Every total that pays (offline, time warps, spin, missions) must follow what the floors earn.
TEST_F(Registry, IncomeTotalsFollowTheBoostResearchCeosAndAchievements) {
    StandardTables();
    StoreFloor(1, 1, 1, 1);
    Start();
    // Adds up the built floors independently, to compare with the totals the factory and the
    // registry keep.
    auto floorSum = [] {
        double sum = 0;
        for (const auto& [id, floor] : Factory(1).FloorDic())
            if (floor->Level() > 0) sum += floor->GetPerSecondIncome();
        return sum;
    };
    const double base = Mgr().FactorysPerSecondIncome;
    ASSERT_GT(base, 0);
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_DOUBLE_EQ(Mgr().FactorysPerSecondIncome, 3 * base);
    // The upgrade changes a floor's income while the tripling is active. After the boost both
    // totals must equal the plain floor sum, with no trace of the factor 3 left in them.
    Factory(1).GetFloorInfoFromID(1)->UpgradeSuccess();  // an upgrade during the boost
    Tick(300);
    EXPECT_FALSE(Mgr().BoostOpen);
    EXPECT_DOUBLE_EQ(Factory(1).FloorsPerSecondIncome, floorSum());
    EXPECT_DOUBLE_EQ(Mgr().FactorysPerSecondIncome, floorSum());

    const double upgraded = Mgr().FactorysPerSecondIncome;
    // The suppliers below read these variables by reference, so changing one alters the answer at
    // once. The totals follow only when the matching message is sent.
    float price = 0, profits = 0, achieved = 0;
    BonusChannels::SetUpgradeProfit(
        [&](ProfitType t) { return t == ProfitType::ProductPrice ? price : 0.0f; });
    BonusChannels::SetTypeAddition(
        [&](CEOSkillType t) { return t == CEOSkillType::Profits ? profits : 0.0f; });
    BonusChannels::SetAchievementProfit([&](int) { return achieved; });
    const struct {
        float* channel;
        SendType message;
    } refreshes[] = {{&price, SendType::ResearchRefresh},
                     {&profits, SendType::CEOUpgrade},
                     {&achieved, SendType::AchievementProfitChange}};
    double expected = upgraded;
    // Price and profit are additions, so 1 means a factor of 1 + 1. The achievement value is a
    // factor itself, so it is set to 2. Earlier bonuses stay active, and the total reaches 2, 4
    // and then 8 times the starting income.
    for (const auto& r : refreshes) {
        *r.channel = r.channel == &achieved ? 2.0f : 1.0f;
        Send::SendMsg(r.message);
        expected *= 2;
        EXPECT_DOUBLE_EQ(Factory(1).FloorsPerSecondIncome, expected) << static_cast<int>(r.message);
        EXPECT_DOUBLE_EQ(Mgr().FactorysPerSecondIncome, expected) << static_cast<int>(r.message);
    }
    // The suppliers refer to local variables of this test, so they must be removed before it
    // returns.
    BonusChannels::SetUpgradeProfit(nullptr);
    BonusChannels::SetTypeAddition(nullptr);
    BonusChannels::SetAchievementProfit(nullptr);
}

TEST_F(Registry, SaveGameWritesEveryFactorysCoin) {
    StandardTables();
    Start();
    Factory(1).SetCoin(12.5);
    Factory(5).SetCoin(40);
    Send::SendMsg(SendType::SaveGame);
    // Saving rounds the tie in 12.5 to the even 12.
    EXPECT_EQ(store.GetString("Factory_FACTORY_COIN_KEY1"), "12");
    EXPECT_EQ(store.GetString("Factory_FACTORY_COIN_KEY5"), "40");
}

TEST_F(Registry, TheWorldOfAFactoryIsTheFirstWorldWhoseRangeReachesIt) {
    StandardTables();
    Start();
    // Factory 99 lies beyond every range and falls to the last world. With no world rows at all
    // the answer is 0.
    const std::pair<int, int> cases[] = {{1, 100}, {3, 100}, {4, 101}, {6, 101}, {99, 101}};
    for (auto [factory, world] : cases) EXPECT_EQ(Mgr().GetWorldID(factory), world) << factory;
    RefWorld::cacheMap.Clear();
    EXPECT_EQ(Mgr().GetWorldID(1), 0);
}

TEST_F(Registry, MissingFactoriesAndMapsAreLoggedAndAnswerNone) {
    StandardTables();
    Start();
    LogCapture log;
    EXPECT_EQ(Mgr().GetFacotryInfoFromID(42), nullptr);
    EXPECT_EQ(Mgr().GetMapFromID(42), nullptr);
    Mgr().SetCurFactoryID(42);
    EXPECT_EQ(Mgr().GetNextFactoryID(true), 0);
    EXPECT_EQ(Mgr().GetUnlcokFloorCount(), 0);
    EXPECT_FALSE(Mgr().IsFactoryInfoComplete(7));
    // The exact list also proves that the calls on the unknown current factory 42 log nothing.
    // Index 7 is reported as factory 8 because it counts from zero.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"FactoryInfo is null: 42", "error RefMap key:42",
                                                      "factoryInfo is null : 8"}));
}

TEST_F(Registry, TheMinuteCounterReadsTheTotalIncome) {
    StandardTables();
    StoreFloor(1, 1, 1, 1);
    Start();
    EXPECT_GT(Mgr().FactorysPerSecondIncome, 0);
    TimeMgr::Instance().Init();
    // TimeMgr is updated by hand because Tick drives only the factories. A single frame of 60 s
    // counts as one minute.
    clock.BeginFrame(60.0f);
    TimeMgr::Instance().Update();
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 1);
}

}  // namespace
