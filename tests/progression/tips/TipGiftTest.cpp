/*
 * Runs the gift clocks in half-second frames and checks which tips reach shown, and when. A posted
 * tip takes one of two places counted in curShowCount, and Recycle gives it back. SetUp calls Init
 * on the three default rows, so a test that changes the gift table must call Relaunch before its
 * own rows count.
 */
#include <algorithm>

#include "TipWorld.h"
#include "economy/FactoryMgr.h"
#include "progression/tips/TipGift.h"
#include "progression/tips/TipGiftInfo.h"
#include "progression/research/UpgradeMgr.h"

namespace {

class TipGiftTest : public TipWorld {
protected:
    void SetUp() override { TipMgr::Instance().Init(); }
    TipGift& Gift() { return *TipMgr::Instance().tipGift; }
    // The cast is unchecked, so the tip must be a gift; that holds for shown here because these
    // tests add no guide or news rows.
    static TipGiftType TypeOf(const TipInfo* tip) {
        return static_cast<const TipGiftInfo*>(tip)->refTipGift->TipGiftType;
    }
    static TipGiftInfo& Row(int index) {
        for (const auto& tip : TipMgr::Instance().tipGift->infoList)
            if (tip->Index() == index) return static_cast<TipGiftInfo&>(*tip);
        throw std::out_of_range("gift row");
    }
};

TEST_F(TipGiftTest, FirstCashAfter130SecondsGoldAfter180) {
    Run(129.5f);
    EXPECT_TRUE(shown.empty());
    Run(0.5f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(TypeOf(shown[0]), TipGiftType::Cash);
    Run(49.5f);
    EXPECT_EQ(shown.size(), 1u);
    Run(0.5f);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(TypeOf(shown[1]), TipGiftType::GoldProduct);
    EXPECT_EQ(Gift().curShowCount, 2);
}

TEST_F(TipGiftTest, TwoOnScreenStopBothClocksUntilOneComesBack) {
    Run(180);
    ASSERT_EQ(shown.size(), 2u);
    // Full places reset the clocks instead of pausing them: the 50 s from cash at 130 s to gold at
    // 180 s do not shorten the next 120 s wait. That wait is shorter than the gold clock's 180 s,
    // so the third tip cannot be gold.
    Run(1000);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(Gift().curTime, 0);
    EXPECT_EQ(Gift().curGoldTime, 0);

    shown[1]->Recycle();
    Run(119.5f);
    EXPECT_EQ(shown.size(), 2u);
    Run(0.5f);
    // Later tries pick between the cash row and the "None" row; either comes out.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(TypeOf(shown[2]), TipGiftType::GoldProduct);
}

TEST_F(TipGiftTest, HandingATipBackTwiceFreesOnlyOnePlace) {
    Run(180);
    shown[0]->Recycle();
    shown[0]->Recycle();
    EXPECT_EQ(Gift().curShowCount, 1);
    EXPECT_EQ(Gift().ShowList().size(), 1u);
}

TEST_F(TipGiftTest, AChestOnScreenIsNotPostedAgainUntilItComesBack) {
    RefTipGift::cacheMap.Clear();
    AddGift(1, TipGiftType::Cash);
    AddGift(2, TipGiftType::GoldProduct);
    Relaunch();
    // One pick may post nothing, so each picker gets up to 20 tries. The last Recycle frees the
    // place for the next picker.
    for (auto pick : {&TipGift::RandomTip, &TipGift::RandomGold}) {
        shown.clear();
        for (int i = 0; i < 20; ++i) (Gift().*pick)();
        ASSERT_EQ(shown.size(), 1u);
        shown[0]->Recycle();
        for (int i = 0; i < 20 && shown.size() == 1; ++i) (Gift().*pick)();
        EXPECT_EQ(shown.size(), 2u);
        shown[1]->Recycle();
    }
}

TEST_F(TipGiftTest, WithoutANoneRowLaterTriesMayShowNothing) {
    RefTipGift::cacheMap.Clear();
    AddGift(1, TipGiftType::Cash);
    Relaunch();
    Run(130);
    ASSERT_EQ(shown.size(), 1u);
    int shownLater = 0;
    for (int i = 0; i < 40; ++i) {
        // After a round without a post this hands the same tip back again, which leaves the count
        // alone. Each 120 s run then holds one try.
        shown.back()->Recycle();
        std::size_t before = shown.size();
        Run(120);
        shownLater += shown.size() > before;
    }
    EXPECT_GT(shownLater, 5);
    EXPECT_LT(shownLater, 35);
}

TEST_F(TipGiftTest, GoldResearchShortensTheIntervalFromTheSecondGoldOn) {
    TableRows::Upgrade(903, 0, UpgradeType::Epic, 0, 0, ProfitType::GoldProduct, 0.2f, 5);
    UpgradeMgr::Instance().Init();
    UpgradeMgr::Instance().GetInfo(903)->SetLv(1);

    EXPECT_EQ(Gift().goldTime, 180);
    Gift().RandomGold();
    EXPECT_FLOAT_EQ(Gift().goldTime, 170);
    shown.back()->Recycle();
    auto golds = [this] {
        return std::count_if(shown.begin(), shown.end(),
                             [](const TipInfo* t) { return TypeOf(t) == TipGiftType::GoldProduct; });
    };
    const auto before = golds();
    int frames = 0;
    // Cash tips can come out meanwhile, so gold ones are counted apart. 170 s at 0.5 s a frame
    // makes 340 frames; the cap of 1000 ends the loop if no gold comes.
    while (golds() == before && frames < 1000) {
        Gift().m_Update(0.5f);
        ++frames;
    }
    EXPECT_EQ(frames, 340);
}

TEST_F(TipGiftTest, RewardIsIncomeTimesTenToTwentyNineTimesTheChestFactor) {
    FactoryMgr::Instance().FactorysPerSecondIncome = 10;
    // The factor is a float widened to double; a plain 0.3 would differ by more than
    // EXPECT_DOUBLE_EQ accepts.
    const double kCash = static_cast<double>(0.3f);
    struct Case {
        int row;
        double low, high;
    } cases[] = {{1, 100 * kCash, 290 * kCash}, {2, 300, 870}};
    // For gold, income 10 gives 10 * 10 * 3 = 300 up to 10 * 29 * 3 = 870. With 20 possible
    // multipliers, 500 draws practically reach both ends.
    for (const Case& c : cases) {
        double lowest = 1e9, highest = 0;
        for (int i = 0; i < 500; ++i) {
            double reward = Row(c.row).GetRewardCount();
            lowest = std::min(lowest, reward);
            highest = std::max(highest, reward);
        }
        EXPECT_DOUBLE_EQ(lowest, c.low) << c.row;
        EXPECT_DOUBLE_EQ(highest, c.high) << c.row;
    }
    FactoryMgr::Instance().FactorysPerSecondIncome = 0;
    EXPECT_EQ(Row(1).GetRewardCount(), 0);
}

// The treasure icon takes a gold row and a map row together: map 5 has no row, and the cash row
// ignores map 4's.
TEST_F(TipGiftTest, GoldChestIconFollowsTheFactoryMap) {
    TableRows::Map(4, FactoryType::Sheep);
    EXPECT_EQ(Row(2).GetIconStr(true, 4), "Upgrade_Treasure");
    EXPECT_EQ(Row(2).GetIconStr(true, 5), "chest_16");
    EXPECT_EQ(Row(1).GetIconStr(true, 4), "chest_16");
}

}  // namespace
