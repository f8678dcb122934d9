/*
 * Checks BonusChannels, through which economy code asks for bonuses without knowing who supplies
 * them. Tests install small functions as suppliers, read the answers back, and confirm that a
 * registry reset removes the suppliers.
 */
#include "EconomyWorld.h"
#include "economy/BonusChannels.h"

namespace {

using Bonus = EconomyWorld;

// Unset additions answer 0 and the unset total multiplier answers 1, so neither changes a sum or a
// product.
TEST_F(Bonus, UnsetChannelsAnswerANewGame) {
    EXPECT_EQ(BonusChannels::GetProfit(ProfitType::Revenue), 0.0f);
    EXPECT_EQ(BonusChannels::GetTypeAddition(CEOSkillType::Profits), 0.0f);
    EXPECT_EQ(BonusChannels::GetAchievementProfit(100), 0.0f);
    EXPECT_EQ(BonusChannels::GetTotalMul(), 1.0f);
    EXPECT_TRUE(BonusChannels::GetUseTimeDic().empty());
}

TEST_F(Bonus, ChannelsAnswerThroughTheirOwnersUntilTheRestart) {
    BonusChannels::SetUpgradeProfit([](ProfitType t) { return t == ProfitType::Revenue ? 0.5f : 0.0f; });
    BonusChannels::SetUseTimeDic([] { return BoostTimeList{{2.0f, 100}, {10.0f, 40}, {2.0f, 40}}; });
    EXPECT_EQ(BonusChannels::GetProfit(ProfitType::Revenue), 0.5f);
    EXPECT_EQ(BonusChannels::GetProfit(ProfitType::Efficiency), 0.0f);
    BoostTimeList boosts = BonusChannels::GetUseTimeDic();
    ASSERT_EQ(boosts.size(), 3u);          // equal multiples keep both boosts
    EXPECT_EQ(boosts[0].multiple, 10.0f);  // shortest first, ties in the owner's order
    EXPECT_EQ(boosts[1].seconds, 40);
    EXPECT_EQ(boosts[2].seconds, 100);
    // After the reset the suppliers installed above are gone and the new-game answers return.
    SingletonRegistry::ResetAll();
    EXPECT_EQ(BonusChannels::GetProfit(ProfitType::Revenue), 0.0f);
    EXPECT_TRUE(BonusChannels::GetUseTimeDic().empty());
}

TEST_F(Bonus, RefreshMessagesMakeTheFloorsReReadTheirBonuses) {
    StandardTables();
    StoreFloor(1, 1, 1, 1);
    Start();
    double before = Mgr().FactorysPerSecondIncome;
    BonusChannels::SetUpgradeProfit([](ProfitType t) { return t == ProfitType::ProductPrice ? 1.0f : 0.0f; });
    Send::SendMsg(SendType::ResearchRefresh);
    // The factory total is recomputed first, because the overall total is then built from it. A
    // price addition of 1.0 gives a factor of 1 + 1 = 2.
    Factory(1).RefreshSecondIncome();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
    EXPECT_EQ(Mgr().FactorysPerSecondIncome, 2 * before);
}

}  // namespace
