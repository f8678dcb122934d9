/*
 * Checks single factories: their uncollected coin, floor searches, pool of product items and
 * income while the player is away. Tests store floors before Start to set a factory's progress,
 * and drop the singletons and start again to see what survives in the store. Factory 1 is the
 * current one after a start, which decides whether its coin messages are posted.
 */
#include <climits>

#include "EconomyWorld.h"
#include "economy/BonusChannels.h"
#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"
#include "../refdata/LogCapture.h"

namespace {

using Factories = EconomyWorld;

TEST_F(Factories, AFreshFactoryHasNoCoinAndKnowsTheBasicAnimal) {
    StandardTables();
    Start();
    EXPECT_EQ(Factory(1).Coin(), 0);
    EXPECT_EQ(Factory(1).NewAnimalID(), 1);
    EXPECT_EQ(store.GetInt("Factory_NEW_ANIMAL_ID1"), 1);
    EXPECT_EQ(Events().front(), "design MergeID:0001:001");
    // A second start finds the stored animal and reports nothing.
    analytics.Clear();
    SingletonRegistry::ResetAll();
    Start();
    EXPECT_TRUE(Events().empty());
}

TEST_F(Factories, CoinIsCreditedTimesTheBoostTotalAndRounded) {
    StandardTables();
    Start();
    // With no channel set the total is 1, so 0.2 simply rounds to 0. With a total of 2.5, a credit
    // of 10 becomes 25.
    Factory(1).AddCoin(0.2);
    EXPECT_EQ(Factory(1).Coin(), 0);
    BonusChannels::SetTotalMul([] { return 2.5f; });
    Factory(1).AddCoin(10);
    EXPECT_EQ(Factory(1).Coin(), 25);
}

TEST_F(Factories, CollectingPostsTheCashMessagesEvenForNothing) {
    StandardTables();
    Start();
    PostLog posts{SendType::GoldChange, SendType::MissionValueAdd, SendType::FactoryCoinChange};
    // Factory 2 has nothing to collect, yet the cash and mission messages go out with an amount of
    // 0. The coin message is posted for the current factory only and carries its id.
    Factory(2).CollectCoin();
    EXPECT_EQ(posts.Count(SendType::GoldChange), 1u);
    EXPECT_EQ(posts.Last(SendType::MissionValueAdd)[1], 0);
    EXPECT_EQ(posts.Count(SendType::FactoryCoinChange), 0u);  // factory 2 is not current
    Factory(1).SetCoin(30);
    Factory(1).CollectCoin();
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 30);
    EXPECT_EQ(Factory(1).Coin(), 0);
    EXPECT_EQ(posts.Last(SendType::FactoryCoinChange), std::vector<double>{1});
}

TEST_F(Factories, UnbuiltFloorsCountOnlyWhenTheyCanBeUnlocked) {
    StandardTables();
    StoreFloor(1, 1, 1);
    Start();
    EXPECT_EQ(Factory(1).GetCanUpgradeCount(), 0);  // no cash: nothing to buy, built or not
    CurrencyMgr::Instance().AddCoin(1e6);
    // Only floor 1 is built, so a count above 1 must include floors that are not built yet but can
    // be paid for.
    EXPECT_GT(Factory(1).GetCanUpgradeCount(), 1);
}

TEST_F(Factories, CollectedCoinLeavesTheStoreWithTheCash) {
    StandardTables();
    Start();
    Factory(1).SetCoin(30);
    // The save puts the 30 coin in the store, so collecting has to clear it there as well.
    // Otherwise the restart below would find 30 in cash and 30 in the factory.
    Factory(1).SaveData();
    Factory(1).CollectCoin();
    // A crash now must not find the coin both in cash and in the factory.
    SingletonRegistry::ResetAll();
    Start();
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 30);
    EXPECT_EQ(Factory(1).Coin(), 0);
}

TEST_F(Factories, FloorSearchesAndCompletion) {
    StandardTables();
    StoreFloor(1, 1, 3);
    StoreFloor(1, 2, 1);
    for (int floor = 11; floor <= 20; ++floor) StoreFloor(2, floor, 1);
    Start();
    // With true the search gives the last built floor and with false the next one to build, here 2
    // and 3. It gives null where there is none: factory 3 has nothing built, and factory 2 has all
    // ten floors. One built floor makes a factory open; completion needs every floor.
    EXPECT_EQ(Factory(1).GetLastFloor(true)->RefFloor->FloorID, 2);
    EXPECT_EQ(Factory(1).GetLastFloor(false)->RefFloor->FloorID, 3);
    EXPECT_EQ(Factory(3).GetLastFloor(true), nullptr);
    EXPECT_EQ(Factory(2).GetLastFloor(false), nullptr);
    EXPECT_TRUE(Factory(2).IsCompleted());
    EXPECT_FALSE(Factory(1).IsCompleted());
    EXPECT_TRUE(Factory(1).IsUnlock());
    EXPECT_FALSE(Factory(3).IsUnlock());
}

TEST_F(Factories, AFactoryWithoutFloorsIsNeitherOpenNorAnError) {
    StandardTables();
    // With no floors there is none left to build, so the factory counts as complete though it is
    // not open, and the lowest id falls back to 1. The three calls log a single error between
    // them.
    FactoryInfo empty(9, {});
    LogCapture log;
    EXPECT_FALSE(empty.IsUnlock());
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.GetCurMinID(), 1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"floorDic count is Error!"});
}

TEST_F(Factories, ThePoolReusesIdleItemsInOrder) {
    StandardTables();
    Start();
    FactoryInfo& f = Factory(1);
    ProductInfo* first = f.GetProductInfo();
    // The pool looks at State to decide what is idle, so the test sets it by hand between calls.
    // With the first item in use a second is made; once the first is idle again it is handed out,
    // and the pool stays at two.
    first->State = ItemState::InUse;
    ProductInfo* second = f.GetProductInfo();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->SID, "Product_0");
    EXPECT_EQ(second->SID, "Product_1");
    second->State = ItemState::InUse;
    first->State = ItemState::None;
    EXPECT_EQ(f.GetProductInfo(), first);
    EXPECT_EQ(f.TotalProductList().size(), 2u);
    // The largest int is turned into 0, so counting on from it cannot overflow.
    f.SetSID(INT_MAX);
    EXPECT_EQ(f.SID(), 0);
}

TEST_F(Factories, OfflineTimeLandsInTheFactoryCoinOnlyWithIncome) {
    StandardTables();
    StoreFloor(1, 1, 1, 1);  // 20 coin every 2 s
    Start();
    EXPECT_EQ(Factory(1).FloorsPerSecondIncome, 10);
    // Neither call adds coin: the first has no time to pay for, and factory 2 has no income.
    Factory(1).OffTimeGain(0);
    Factory(2).OffTimeGain(300);
    EXPECT_EQ(Factory(1).Coin(), 0);
    EXPECT_EQ(Factory(2).Coin(), 0);
    // Here the time arrives by message, as in the running game, and factory 1 gets 300 x 10 / 10 =
    // 300.
    const MsgValue seconds[] = {MsgValue::From(std::int64_t{300})};
    Send::SendMsg(SendType::OfflineTimeGain, MsgArgs(SendType::OfflineTimeGain, seconds));
    EXPECT_EQ(Factory(1).Coin(), 300);  // a tenth of 300 s at 10 per second
}

}  // namespace
