/*
 * Checks shop items from their unlock condition to what they pay out. The constructor fills the
 * tables, then Start initialises currency, boosts and shop in that order; the test with a real
 * task also starts TaskMgr, which reacts to TaskValueChange. Results are read from balances, item
 * states, tips, posts and the error log.
 */
#include <gtest/gtest.h>

#include "ResearchWorld.h"
#include "progression/boosts/BoostInfo.h"
#include "progression/boosts/BoostMgr.h"
#include "progression/research/ShopMgr.h"
#include "progression/research/TaskMgr.h"
#include "refdata/LogCapture.h"

namespace {

class ShopTest : public ResearchWorld {
protected:
    ShopTest() {
        // The boost items below name this row through their value of 3, so it has to exist before
        // one of them is unlocked.
        TableRows::Boost(3, BoostType::Boost_x5, 5, 1200);
        // The fourth argument is the price or condition and the fifth the effect: 30 diamonds buy
        // 60 seconds of income. For item 22 the condition is a task id, 2.
        AddShop(1, UnLockType::Diamond, ItemType::TimeWarp, 30, 60, "1h");
        AddShop(13, UnLockType::Diamond, ItemType::Boost, 50, 3, "x5 20-min");
        AddShop(21, UnLockType::Gold, ItemType::Boost, 1000, 3, "x5 free");
        AddShop(22, UnLockType::Task, ItemType::Boost, 2, 3, "Sign in {0} days");
        AddShop(30, UnLockType::AD, ItemType::Boost, 0, 3, "advert");
    }
    static ShopMgr& Mgr() { return ShopMgr::Instance(); }
    // Dereferences without a check, so use it only for ids in the table. GetItemInfo gives null
    // for a missing id.
    static ShopItemInfo& Item(int id) { return *Mgr().GetItemInfo(id); }
    static void Start() {
        Currency().Init();
        BoostMgr::Instance().Init();
        Mgr().Init();
    }
};

TEST_F(ShopTest, TimeWarpPaysSecondsOfIncomeAndStaysBuyable) {
    Start();
    FactoryMgr::Instance().FactorysPerSecondIncome = 5;
    // Enough for two purchases at 30 diamonds. Each pays 60 seconds x 5 per second = 300 cash.
    Currency().SetDiamond(60);
    Posts posts{SendType::MissionValueAdd, SendType::UnLockItemSuccess};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Item(1).CanUnLock());
        Item(1).UnLock();
    }
    EXPECT_EQ(Currency().Gold(), 600);
    EXPECT_EQ(Currency().Diamond(), 0);
    EXPECT_EQ(tips.shown, (std::vector<std::string>{"Get 300 Cash!", "Get 300 Cash!"}));
    EXPECT_EQ(posts.Missions(MissionType::Earn), (std::vector<double>{300, 300}));
    EXPECT_EQ(posts.Count(SendType::UnLockItemSuccess), 2);
    // A time warp keeps the Lock state so that it can be bought again. The next check fails only
    // because the diamonds are gone.
    EXPECT_EQ(Item(1).itemState, ShopItemState::Lock);
    EXPECT_FALSE(Item(1).CanUnLock());
}

TEST_F(ShopTest, BoostItemTakesItsPriceAndRunsTheBoostAtOnce) {
    Start();
    Currency().SetDiamond(70);
    Item(13).UnLock();
    EXPECT_EQ(Currency().Diamond(), 20);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().GetTotalMul(), 5.0f);
    // The boost starts at once instead of being put in the backpack, so the stored count stays 0.
    EXPECT_EQ(BoostMgr::Instance().GetInfo(3)->BoostBackpack(), 0);
    EXPECT_EQ(tips.shown, (std::vector<std::string>{"Get x5 20-min Boost!"}));
}

TEST_F(ShopTest, CashThresholdItemIsGrantedOnceWithoutPayment) {
    Start();
    Currency().SetGold(999);
    EXPECT_FALSE(Item(21).CanUnLock());
    Currency().SetGold(1000);
    ASSERT_TRUE(Item(21).CanUnLock());
    Item(21).UnLock();
    // The 1000 is a balance to reach, not a price, so the cash is still there after the grant.
    EXPECT_EQ(Currency().Gold(), 1000);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().GetTotalMul(), 5.0f);
    // Once claimed it never pays again, not even after a restart.
    EXPECT_EQ(Item(21).itemState, ShopItemState::CanUse);
    EXPECT_FALSE(Item(21).CanUnLock());
    Item(21).UnLock();
    EXPECT_EQ(tips.shown.size(), 1u);
    Restart();
    Start();
    EXPECT_EQ(Item(21).itemState, ShopItemState::CanUse);
    EXPECT_FALSE(Item(21).CanUnLock());
    // A claimed item answers Unlocked, which callers can tell apart from the Fail of an unmet
    // condition.
    EXPECT_EQ(Item(21).TryUnLockItem(), UnLockItemResult::Unlocked);
}

TEST_F(ShopTest, ProgressTextsMarkWhetherTheConditionHolds) {
    Start();
    Currency().SetGold(250);
    // The current amount is red below the threshold and turns green once it is reached.
    EXPECT_EQ(Item(21).GetProgress(), "<color=#FF0000>250</color>/1000");
    Currency().SetGold(1500);
    EXPECT_EQ(Item(21).GetProgress(), "<color=#00FF00>1500</color>/1000");
    EXPECT_EQ(Item(21).GetDesc(), "x5 free");
    EXPECT_EQ(Item(13).GetDesc(), "");
}

TEST_F(ShopTest, TaskGatedItemsStayLockedWithoutTasks) {
    Start();
    // No task row is added and TaskMgr is not initialised, so task 2 cannot be found. CanUnLock
    // and GetProgress each log that once, hence two equal errors.
    LogCapture log;
    EXPECT_FALSE(Item(22).CanUnLock());
    EXPECT_EQ(Item(22).GetProgress(), "");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"taskinfo is null:2", "taskinfo is null:2"}));
}

TEST_F(ShopTest, CompletedTaskGrantsItsItemOnce) {
    // The id matches the task named by item 22, and the condition of 3 is what GetDesc puts in
    // place of {0}.
    AddTask(2, TaskType::SignInDay, 3);
    Start();
    TaskMgr::Instance().Init();
    EXPECT_EQ(Item(22).GetDesc(), "Sign in 3 days");
    // The message carries only the task type, so the new day count must be in the store before it
    // is sent.
    store.SetInt("SignInDay", 2);
    Send::SendMsg(SendType::TaskValueChange, TaskType::SignInDay);
    EXPECT_EQ(Item(22).GetProgress(), "<color=#FF0000>2</color>/3");
    store.SetInt("SignInDay", 3);
    // Reaching 3 completes the task and the item is granted without an UnLock call from the test.
    Send::SendMsg(SendType::TaskValueChange, TaskType::SignInDay);
    EXPECT_TRUE(TaskMgr::Instance().TaskHasComplete(2));
    EXPECT_TRUE(store.GetInt("TaskComplete2", 0) == 1);
    EXPECT_EQ(tips.shown, (std::vector<std::string>{"Get Sign in {0} days Boost!"}));
    EXPECT_EQ(Item(22).itemState, ShopItemState::CanUse);
    EXPECT_FALSE(Item(22).CanUnLock());
}

TEST_F(ShopTest, UnlockByMessageChecksTheItemAndItsCondition) {
    Start();
    LogCapture log;
    Send::SendMsg(SendType::TryUnLockItem, 99);
    Send::SendMsg(SendType::TryUnLockItem, 13);
    Send::SendMsg(SendType::TryUnLockItem, 30);
    // Three messages give four errors, because the advert item logs its undefined type before its
    // failed condition.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"iteminfo is null:99", "Condition is Fail:13",
                                                      "not define type:AD", "Condition is Fail:30"}));
    Currency().SetDiamond(50);
    EXPECT_EQ(Item(13).TryUnLockItem(), UnLockItemResult::Success);
    EXPECT_EQ(Currency().Diamond(), 0);
    // The balance is now 0. The result is Fail rather than Unlocked because a diamond boost stays
    // buyable after a purchase.
    EXPECT_EQ(Item(13).TryUnLockItem(), UnLockItemResult::Fail);
}

TEST_F(ShopTest, TabsAndTheItemInUse) {
    Start();
    EXPECT_EQ(Mgr().GetTypeList(ItemType::Boost).size(), 4u);
    Posts posts{SendType::UseItemChange};
    Mgr().SetUseItemId(13);
    Item(13).Refresh();
    EXPECT_EQ(Item(13).itemState, ShopItemState::InUse);
    EXPECT_EQ(posts.Count(SendType::UseItemChange), 1);
    EXPECT_EQ(Item(13).TryUnLockItem(), UnLockItemResult::Unlocked);
}

TEST_F(ShopTest, EmptyTimeWarpTab) {
    // The constructor has already added a time warp, so the table is emptied before Start reads
    // it.
    RefShop::cacheMap.Clear();
    AddShop(13, UnLockType::Diamond, ItemType::Boost, 50, 3, "x5");
    Start();
    EXPECT_TRUE(Mgr().GetTypeList(ItemType::TimeWarp).empty());
    EXPECT_EQ(Mgr().GetItemInfo(1), nullptr);
}

}  // namespace
