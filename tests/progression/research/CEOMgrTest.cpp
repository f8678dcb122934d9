/*
 * Checks how CEOs are hired and levelled and how their skills feed the bonus channels. Each test
 * first fills the CEO table, then Start initialises currency and CEOMgr, and the results are read
 * from levels, diamonds, posts and the store. Where the chosen CEO is random, the assertions hold
 * for any permitted pick.
 */
#include <gtest/gtest.h>

#include "ResearchWorld.h"
#include "economy/BonusChannels.h"
#include "progression/research/CEOMgr.h"

namespace {

class CEOTest : public ResearchWorld {
protected:
    // Skills 1 and 3 share the Profits channel but differ in step, so a sum that used the wrong
    // skill shows in the number.
    CEOTest() {
        AddSkill(1, CEOSkillType::Profits, 0.05f);
        AddSkill(2, CEOSkillType::FloorTime, 0.1f);
        AddSkill(3, CEOSkillType::Profits, 0.1f);
    }
    static CEOMgr& Mgr() { return CEOMgr::Instance(); }
    static void Start() {
        Currency().Init();
        Mgr().Init();
    }
    static int Hired() {
        int n = 0;
        // Level 0 means not hired, so the comparison adds 1 for each CEO that has been hired.
        for (const auto& info : Mgr().InfoList()) n += info->Lv() >= 1;
        return n;
    }
};

TEST_F(CEOTest, NewGameFeedsNothingAndTheFirstHireIsFree) {
    AddCEO(1, "1", 10);
    Start();
    for (int t = 0; t <= 6; ++t)
        EXPECT_EQ(BonusChannels::GetTypeAddition(static_cast<CEOSkillType>(t)), 0.0f);
    EXPECT_TRUE(Mgr().HasCEOLock());
    EXPECT_EQ(Mgr().GetHireCost(0), 0);
    EXPECT_TRUE(Mgr().CanHire(0));
    // The price follows the count passed in, not the current HireCount: 20 diamonds per earlier
    // hire gives 0 for 0 and 60 for 3.
    EXPECT_EQ(Mgr().GetHireCost(3), 60);
}

TEST_F(CEOTest, FirstHireBringsTheTablesFirstCEOAndTheSecondCosts20) {
    // CEO 7 has a weight of 1 out of 2001, so a weighted first pick would almost surely miss it.
    // The test therefore shows that the first hire goes by table order.
    AddCEO(7, "1", 1);
    AddCEO(8, "2", 1000);
    AddCEO(9, "3", 1000);
    Start();
    Currency().SetDiamond(25);
    Posts posts{SendType::CEOUpgrade};
    Mgr().RandomHire(false);
    EXPECT_EQ(Mgr().GetInfo(7)->Lv(), 1);
    EXPECT_EQ(Mgr().HireCount(), 1);
    EXPECT_EQ(Currency().Diamond(), 25);
    EXPECT_FLOAT_EQ(BonusChannels::GetTypeAddition(CEOSkillType::Profits), 0.05f);

    Mgr().RandomHire(false);
    // The first hire was free and the second costs 20, so 25 falls to 5.
    EXPECT_EQ(Currency().Diamond(), 5);
    EXPECT_EQ(Mgr().HireCount(), 2);
    EXPECT_EQ(Hired(), 2);
    EXPECT_EQ(posts.Count(SendType::CEOUpgrade), 2);
    EXPECT_EQ(store.GetInt("HireCEOCount", 0), 2);
}

TEST_F(CEOTest, UnaffordableHireChangesNothing) {
    AddCEO(1, "1", 10);
    AddCEO(2, "2", 10);
    Start();
    Mgr().RandomHire(false);
    // One diamond short of the second hire's price of 20.
    Currency().SetDiamond(19);
    Mgr().RandomHire(false);
    EXPECT_EQ(Currency().Diamond(), 19);
    EXPECT_EQ(Mgr().HireCount(), 1);
    EXPECT_EQ(Hired(), 1);
}

TEST_F(CEOTest, NoCEOLeftTakesNoDiamonds) {
    AddCEO(1, "1", 10);
    Start();
    Mgr().RandomHire(false);
    // 100 diamonds would cover the price of 20, so only the lack of an unhired CEO can stop this
    // hire.
    Currency().SetDiamond(100);
    Mgr().RandomHire(false);
    EXPECT_FALSE(Mgr().HasCEOLock());
    EXPECT_EQ(Currency().Diamond(), 100);
    EXPECT_EQ(Mgr().HireCount(), 1);
    EXPECT_EQ(Mgr().GetInfo(1)->Lv(), 1);
}

TEST_F(CEOTest, HireWeightsPickByRunningSum) {
    const std::vector<int> weights{10, 30, 60};
    // The running sums are 10, 40 and 100, and the first sum that reaches r wins. So 10 still
    // picks index 0 while 11 picks index 1.
    const std::pair<int, std::size_t> cases[] = {{1, 0}, {10, 0}, {11, 1}, {40, 1}, {41, 2}, {100, 2}};
    for (auto [r, pick] : cases) EXPECT_EQ(CEOMgr::WeightedPick(weights, r), pick) << "r = " << r;
    // With zero weights no sum reaches 1, and the pick falls to the last index.
    EXPECT_EQ(CEOMgr::WeightedPick({0, 0, 0}, 1), 2u);
}

TEST_F(CEOTest, LaterHiresFollowTheWeights) {
    AddCEO(1, "1", 0);
    AddCEO(2, "1", 0);
    AddCEO(3, "1", 5);
    Start();
    Currency().SetDiamond(1000);
    Mgr().RandomHire(false);
    Mgr().RandomHire(false);
    // Only the weighted CEO can come second.
    EXPECT_EQ(Mgr().GetInfo(3)->Lv(), 1);
    EXPECT_EQ(Mgr().GetInfo(2)->Lv(), 0);
}

TEST_F(CEOTest, FirstHireWhenTheFirstCEOIsAlreadyThereHiresAnother) {
    AddCEO(1, "1", 10);
    AddCEO(2, "2", 10);
    // The store holds a level for CEO 1 but no hire count, so the first-hire rule finds its usual
    // CEO taken and must choose another.
    store.SetInt("CEOLv_1", 1);
    Start();
    Mgr().RandomHire(false);
    EXPECT_EQ(Mgr().GetInfo(1)->Lv(), 1);
    EXPECT_EQ(Mgr().GetInfo(2)->Lv(), 1);
}

TEST_F(CEOTest, SkillsAddTheirValueTimesTheLevel) {
    AddCEO(1, "1,2", 10);
    AddCEO(2, "3", 10);
    Start();
    Mgr().GetInfo(1)->SetLv(3);
    // Rebuilds the sums after the direct level change: 3 x 0.05 = 0.15 and 3 x 0.1 = 0.3. CEO 2 is
    // at level 0 and adds nothing to Profits.
    Mgr().RefreshAddition();
    EXPECT_FLOAT_EQ(Mgr().GetTypeAddition(CEOSkillType::Profits), 0.15f);
    EXPECT_FLOAT_EQ(Mgr().GetTypeAddition(CEOSkillType::FloorTime), 0.3f);
    EXPECT_EQ(Mgr().GetTypeAddition(CEOSkillType::AwayTime), 0.0f);
}

TEST_F(CEOTest, SkillListSkipsMissingAndMalformedKeys) {
    // 99 is a number without a skill row and x is not a number. Both drop out, while 2 and 1 keep
    // the order of the string.
    AddCEO(1, "2, 99,x,1", 10);
    Start();
    const auto& skills = Mgr().GetInfo(1)->skillList;
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->Index, 2);
    EXPECT_EQ(skills[1]->Index, 1);
}

TEST_F(CEOTest, LevelUpPricesAndCap) {
    AddCEO(1, "1", 10, 10);
    Start();
    Mgr().RandomHire(false);
    CEOInfo& ceo = *Mgr().GetInfo(1);
    // The four prices add up to 52, so the balance reaches zero exactly at the cap of level 5.
    Currency().SetDiamond(52);
    for (double price : {10.0, 12.0, 14.0, 16.0}) {
        EXPECT_FALSE(ceo.IsMax());
        EXPECT_EQ(ceo.GetCost(), price);
        ceo.Upgrade(false);
    }
    EXPECT_EQ(ceo.Lv(), 5);
    EXPECT_TRUE(ceo.IsMax());
    EXPECT_EQ(Currency().Diamond(), 0);
    EXPECT_FLOAT_EQ(Mgr().GetTypeAddition(CEOSkillType::Profits), 0.25f);
}

TEST_F(CEOTest, UnaffordableLevelUpChangesNothing) {
    AddCEO(1, "1", 10, 10);
    Start();
    Mgr().RandomHire(false);
    Currency().SetDiamond(9);
    Posts posts{SendType::CEOUpgrade};
    Mgr().GetInfo(1)->Upgrade(false);
    EXPECT_EQ(Mgr().GetInfo(1)->Lv(), 1);
    EXPECT_EQ(Currency().Diamond(), 9);
    EXPECT_EQ(posts.Count(SendType::CEOUpgrade), 0);
}

TEST_F(CEOTest, LevelsAndHireCountSurviveARestart) {
    AddCEO(4, "1", 10);
    Start();
    Mgr().RandomHire(false);
    EXPECT_EQ(store.GetInt("CEOLv_4", 0), 1);
    Restart();
    Start();
    EXPECT_EQ(Mgr().HireCount(), 1);
    // The test does not call RefreshAddition here, so Init has to rebuild the bonus from the saved
    // level.
    EXPECT_FLOAT_EQ(Mgr().GetTypeAddition(CEOSkillType::Profits), 0.05f);
}

}  // namespace
