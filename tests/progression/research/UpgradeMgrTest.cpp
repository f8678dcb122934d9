/*
 * Checks research upgrades: the price of the next level, the level cap, free levels, the bonus
 * summed per channel, the listing by world and saved levels. Tests add rows, call Start and then
 * set levels directly or buy them through Upgrade. The current world held by FactoryMgr decides
 * which rows count, and world 0 marks a row that adds its bonus in each world. Prices and texts
 * are covered by parameterised cases that build a single row each.
 */
#include <gtest/gtest.h>

#include "ResearchWorld.h"
#include "economy/BonusChannels.h"
#include "progression/research/UpgradeMgr.h"

namespace {

class UpgradeTest : public ResearchWorld {
protected:
    static UpgradeMgr& Mgr() { return UpgradeMgr::Instance(); }
    static UpgradeInfo& Info(int index) { return *Mgr().GetInfo(index); }
    static void Start() {
        Currency().Init();
        Mgr().Init();
    }
    // Reduces the info pointers to row indexes, so that one comparison covers both membership and
    // order.
    static std::vector<int> Indexes(const UpgradeMgr::InfoList& list) {
        std::vector<int> out;
        for (const UpgradeInfo* info : list) out.push_back(info->refUpgrade.Index);
        return out;
    }
};

TEST_F(UpgradeTest, NewGameHasNoBonusOnAnyChannel) {
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f, ProfitType::ConveyorSpeed);
    AddUpgrade(2, 0, UpgradeType::Epic, 10, 5.0f, ProfitType::Revenue);
    Start();
    for (int t = 0; t <= 8; ++t) {
        EXPECT_EQ(Mgr().GetProfit(static_cast<ProfitType>(t)), 0.0f);
        // The same channel is read through BonusChannels as well, to show that it passes on the
        // manager's value.
        EXPECT_EQ(BonusChannels::GetProfit(static_cast<ProfitType>(t)), 0.0f);
    }
    EXPECT_EQ(Info(1).Lv(), 0);
}

// One worked price: the row's values, the level already held and the expected cost of the level
// after it.
struct CostCase {
    int world;
    UpgradeType type;
    int baseCost;
    float grindRate;
    int level;
    double cost;
};

class UpgradeCostTest : public UpgradeTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(UpgradeCostTest, PriceOfTheNextLevel) {
    const CostCase& c = GetParam();
    AddUpgrade(1, c.world, c.type, c.baseCost, c.grindRate);
    SetWorld(c.world);
    Start();
    Info(1).SetLv(c.level);
    // Compares the ratio, so one relative tolerance serves prices as far apart as 10 and 1.86e32.
    EXPECT_NEAR(Info(1).GetCost() / c.cost, 1.0, 1e-6) << Info(1).GetCost();
}

// For cash rows g = 0.86 x rate x (level + 1), and the price is base x 10^floor(g) x (1 + fraction
// of g). The third case has g = 0.86 x 1.2 x 5 = 5.16, so 500 x 100000 x 1.16 = 58 million. The
// thirty floors before world 101 add thirty powers of ten. Epic prices grow in a straight line
// instead: 10 + 5 x level.
INSTANTIATE_TEST_SUITE_P(Examples, UpgradeCostTest,
                         ::testing::Values(
                             // g = 0.86: no power of ten yet, the fraction lifts the price.
                             CostCase{100, UpgradeType::Common, 100, 1.0f, 0, 186},
                             // g = 1.72: one power of ten and 72 % of the next.
                             CostCase{100, UpgradeType::Common, 100, 1.0f, 1, 1720},
                             CostCase{100, UpgradeType::Common, 500, 1.2f, 4, 500 * 1e5 * (1 + 0.16)},
                             // The second world starts at factory 4: three factories of ten floors before it.
                             CostCase{101, UpgradeType::Common, 100, 1.0f, 0, 186e30},
                             CostCase{100, UpgradeType::Epic, 10, 5.0f, 0, 10},
                             CostCase{100, UpgradeType::Epic, 10, 5.0f, 1, 15},
                             CostCase{100, UpgradeType::Epic, 10, 5.0f, 2, 20}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores. A new case with the same type, world and level as
                             // another would clash.
                             const CostCase& c = info.param;
                             return EnumKey(c.type) + "_world" + std::to_string(c.world) + "_level" +
                                    std::to_string(c.level);
                         });

TEST_F(UpgradeTest, ResearchDiscountLowersOnlyCashPrices) {
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f);
    AddUpgrade(2, 100, UpgradeType::Epic, 10, 5.0f);
    AddUpgrade(3, 100, UpgradeType::Common, 1, 1.0f, ProfitType::ResearchCost, 0.1f);
    Start();
    // Both prices are taken before the discount row gets a level, as the baseline for the
    // comparison.
    double common = Info(1).GetCost();
    double epic = Info(2).GetCost();
    // Two levels of 0.1 take 20 % off, so 186 becomes 148.8. The epic price, paid in diamonds,
    // must stay exactly the same.
    Info(3).SetLv(2);
    EXPECT_NEAR(Info(1).GetCost(), common * 0.8, 1e-3);
    EXPECT_EQ(Info(2).GetCost(), epic);
}

TEST_F(UpgradeTest, MaxLevelOffersNothing) {
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f, ProfitType::ProductPrice, 0.05f, 3);
    Start();
    // More than enough cash, so only the level cap can refuse the upgrade.
    Currency().SetGold(1e12);
    Info(1).SetLv(3);
    EXPECT_TRUE(Info(1).IsMax());
    EXPECT_FALSE(Info(1).CanUpgrade());
    EXPECT_EQ(Info(1).CanFreeUpgradeCount(), 0);
    EXPECT_EQ(Info(1).GetLvProgress(), 1.0f);
}

TEST_F(UpgradeTest, FreeLevelOfferedOnlyForUnaffordableUpgradesOfTheCurrentWorld) {
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f);
    AddUpgrade(2, 101, UpgradeType::Common, 100, 1.0f);
    AddUpgrade(3, 0, UpgradeType::Epic, 10, 5.0f);
    Start();
    EXPECT_EQ(Info(1).CanFreeUpgradeCount(), 1);
    // Row 2 belongs to world 101 while world 100 is current, so it gets no free level although it
    // cannot be afforded either.
    EXPECT_EQ(Info(2).CanFreeUpgradeCount(), 0);
    EXPECT_EQ(Info(3).CanFreeUpgradeCount(), 1);
    // Just above the cash price of 186; the 10 diamonds on the next line meet the epic price
    // exactly. Both rows become affordable and lose their free offer.
    Currency().SetGold(187);
    Currency().SetDiamond(10);
    EXPECT_TRUE(Info(1).CanUpgrade());
    EXPECT_EQ(Info(1).CanFreeUpgradeCount(), 0);
    EXPECT_EQ(Info(3).CanFreeUpgradeCount(), 0);
    EXPECT_EQ(Mgr().GetCanUpgradeCount(), 2);
}

struct TextCase {
    ProfitType channel;
    float profit;
    int level;  // stored level
    int asked;  // argument of GetProfitStr
    const char* text;
};

class UpgradeTextTest : public UpgradeTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(UpgradeTextTest, ProfitText) {
    const TextCase& c = GetParam();
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f, c.channel, c.profit);
    Start();
    Info(1).SetLv(c.level);
    // Argument 0 gives the text for the stored level: 3 x 1.5 = 4.5 minutes. Argument 1 at level 0
    // gives the text for one step.
    EXPECT_EQ(Info(1).GetProfitStr(c.asked), c.text);
}

// Time channels read in minutes, the research discount in percent with a minus sign and the other
// known channels in percent with a plus. Value 42 matches no known channel and gives an empty
// text.
INSTANTIATE_TEST_SUITE_P(Channels, UpgradeTextTest,
                         ::testing::Values(TextCase{ProfitType::BoostTime, 5, 0, 1, "+5 min"},
                                           TextCase{ProfitType::AutoCollectTime, 1.5f, 3, 0, "+4.5 min"},
                                           TextCase{ProfitType::ProductPrice, 0.05f, 0, 1, "+5%"},
                                           TextCase{ProfitType::Revenue, 0.1f, 7, 0, "+70%"},
                                           TextCase{ProfitType::FreeCash, 0.05f, 0, 0, "+0%"},
                                           TextCase{ProfitType::ResearchCost, 0.02f, 3, 0, "-6%"},
                                           TextCase{static_cast<ProfitType>(42), 0.5f, 1, 0, ""}),
                         [](const auto& info) {
                             const TextCase& c = info.param;
                             // Each case uses a different channel, which keeps the test names
                             // unique.
                             return "channel" + EnumKey(c.channel) + "_level" + std::to_string(c.level);
                         });

TEST_F(UpgradeTest, ChannelSumCountsOnlyTheCurrentWorldAndEveryWorldRows) {
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f, ProfitType::ProductPrice, 0.05f);
    AddUpgrade(2, 101, UpgradeType::Common, 100, 1.0f, ProfitType::ProductPrice, 0.25f);
    AddUpgrade(3, 0, UpgradeType::Epic, 10, 5.0f, ProfitType::ProductPrice, 0.5f);
    AddUpgrade(4, 100, UpgradeType::Common, 100, 1.0f, ProfitType::Revenue, 0.1f);
    Start();
    Info(1).SetLv(2);
    Info(2).SetLv(4);
    Info(3).SetLv(1);
    Info(4).SetLv(3);
    // 2 x 0.05 from row 1 plus 0.5 from the world 0 row. Row 2 would add 1.0 but belongs to the
    // other world.
    EXPECT_FLOAT_EQ(Mgr().GetProfit(ProfitType::ProductPrice), 0.6f);
    EXPECT_FLOAT_EQ(BonusChannels::GetProfit(ProfitType::Revenue), 0.3f);
    SetWorld(101);
    // The sum follows the world change without another Init: 4 x 0.25 + 0.5 = 1.5. Revenue drops
    // to 0 because its only row belongs to world 100.
    EXPECT_FLOAT_EQ(Mgr().GetProfit(ProfitType::ProductPrice), 1.5f);
    EXPECT_EQ(Mgr().GetProfit(ProfitType::Revenue), 0.0f);
    EXPECT_FALSE(Info(1).IsUnLock());
    EXPECT_TRUE(Info(3).IsUnLock());
}

TEST_F(UpgradeTest, ListingShowsTheNextWorldsUpTo102AndEveryEpicRow) {
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f);
    AddUpgrade(2, 101, UpgradeType::Common, 100, 1.0f);
    AddUpgrade(3, 102, UpgradeType::Common, 100, 1.0f);
    AddUpgrade(4, 103, UpgradeType::Common, 100, 1.0f);
    AddUpgrade(5, 0, UpgradeType::Common, 100, 1.0f);
    AddUpgrade(6, 100, UpgradeType::Epic, 10, 5.0f);
    AddUpgrade(7, 103, UpgradeType::Epic, 10, 5.0f);
    Start();
    // Common rows run from the current world up to 102, which leaves out row 4 in world 103. Row 5
    // in world 0 is not listed either, although such a row counts for bonuses.
    EXPECT_EQ(Indexes(Mgr().GetTypeList(UpgradeType::Common)), (std::vector<int>{1, 2, 3}));
    SetWorld(101);
    EXPECT_EQ(Indexes(Mgr().GetTypeList(UpgradeType::Common)), (std::vector<int>{2, 3}));
    SetWorld(103);
    // Past 102 the current world's own row is still listed, so the list is not empty there.
    EXPECT_EQ(Indexes(Mgr().GetTypeList(UpgradeType::Common)), (std::vector<int>{4}));
    // Epic rows ignore the world: row 6 of world 100 is still listed in world 103.
    EXPECT_EQ(Indexes(Mgr().GetTypeList(UpgradeType::Epic)), (std::vector<int>{6, 7}));
}

TEST_F(UpgradeTest, ListingOfAMissingTypeIsEmpty) {
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f);
    Start();
    EXPECT_TRUE(Mgr().GetTypeList(UpgradeType::Epic).empty());
}

TEST_F(UpgradeTest, CashResearchCountsAsSpendingNotAsEarnings) {
    AddUpgrade(1, 100, UpgradeType::Common, 100, 1.0f);
    Start();
    Currency().SetGold(1000);
    Posts posts{SendType::MissionValueAdd, SendType::ResearchRefresh};
    Info(1).Upgrade(false);
    EXPECT_DOUBLE_EQ(Currency().Gold(), 1000 - 186);
    // The balance went down by 186, and that must reach missions as a positive amount spent, not
    // as a negative amount earned.
    EXPECT_TRUE(posts.Missions(MissionType::Earn).empty());
    ASSERT_EQ(posts.Missions(MissionType::Spend).size(), 1u);
    EXPECT_NEAR(posts.Missions(MissionType::Spend)[0], 186, 1e-3);
    EXPECT_EQ(posts.Count(SendType::ResearchRefresh), 1);
}

TEST_F(UpgradeTest, DiamondResearchAndFreeLevels) {
    AddUpgrade(1, 0, UpgradeType::Epic, 10, 5.0f);
    Start();
    // The paid level costs 10 and leaves 20. The free one leaves the balance alone although its
    // price would be 15, and both post a refresh.
    Currency().SetDiamond(30);
    Posts posts{SendType::ResearchRefresh};
    Info(1).Upgrade(false);
    EXPECT_EQ(Currency().Diamond(), 20);
    Info(1).Upgrade(true);
    EXPECT_EQ(Currency().Diamond(), 20);
    EXPECT_EQ(Info(1).Lv(), 2);
    EXPECT_EQ(posts.Count(SendType::ResearchRefresh), 2);
}

TEST_F(UpgradeTest, LevelsSurviveARestart) {
    AddUpgrade(12, 100, UpgradeType::Common, 100, 1.0f);
    Start();
    Info(12).Upgrade(true);
    // The row index comes first in the save key, so changing an index in the table would detach
    // players from their saved level.
    EXPECT_EQ(store.GetInt("12_UpgradeLv", 0), 1);
    Restart();
    Start();
    EXPECT_EQ(Info(12).Lv(), 1);
}

TEST_F(UpgradeTest, CashRowOfAWorldWithoutRowCannotBeBought) {
    AddUpgrade(1, 150, UpgradeType::Common, 100, 1.0f);
    // World 150 has no row in the world table, so no price can be worked out. The resulting cost
    // of 0 has to mean not for sale, or the level would be free.
    SetWorld(150);
    Start();
    Currency().SetGold(1e9);
    EXPECT_EQ(Info(1).GetCost(), 0);
    EXPECT_FALSE(Info(1).CanUpgrade());
}

}  // namespace
