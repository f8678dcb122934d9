/*
 * Tests the reward wheel: the weighted pick of a segment and what each reward type pays. Rows are
 * added before Init(), which sums their weights, and the random generator is seeded so that a
 * chosen number is the next draw. GetSpinIndex() is then compared with the row that number should
 * land on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "BoostsWorld.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "frame/core/GameRandom.h"
#include "progression/boosts/SpinMgr.h"

namespace {

class SpinMgrTest : public BoostsWorld {
protected:
    static SpinMgr& Mgr() { return SpinMgr::Instance(); }
    // A seed whose first draw from 1..total is `r`.
    static std::uint64_t SeedDrawing(int r, int total) {
        // Each try uses up a draw, so the caller must call UseSeed() again with the returned seed
        // before picking.
        for (std::uint64_t seed = 1; seed < 100000; ++seed) {
            GameRandom::UseSeed(seed);
            if (GameRandom::Instance().RangeInclusive(1, total) == r) return seed;
        }
        ADD_FAILURE() << "no seed draws " << r;
        return 0;
    }
};

TEST_F(SpinMgrTest, PickWalksTheWeightsInTableOrder) {
    AddSpinRow(1, RewardType::Coin, 300, 50);
    AddSpinRow(2, RewardType::Diamond, 5, 30);
    AddSpinRow(3, RewardType::Coin, 600, 20);
    Mgr().Init();
    EXPECT_EQ(Mgr().totalProbability, 100);
    // The running sums are 50, 80 and 100, each belonging to its own row: 50 still picks row 1,
    // while 51 picks row 2.
    const std::map<int, int> cases = {{1, 1}, {50, 1}, {51, 2}, {80, 2}, {81, 3}, {100, 3}};
    for (auto [r, index] : cases) {
        std::uint64_t seed = SeedDrawing(r, 100);
        GameRandom::UseSeed(seed);
        EXPECT_EQ(Mgr().GetSpinIndex(), index) << "r = " << r;
    }
}

TEST_F(SpinMgrTest, WeightlessSegmentIsNeverPicked) {
    AddSpinRow(1, RewardType::Coin, 300, 0);
    AddSpinRow(2, RewardType::Diamond, 5, 10);
    Mgr().Init();
    // A draw of 1 is the edge: it lies above row 1's running sum of 0, so it must go on to row 2.
    for (int r = 1; r <= 10; ++r) {
        GameRandom::UseSeed(SeedDrawing(r, 10));
        EXPECT_EQ(Mgr().GetSpinIndex(), 2);
    }
}

TEST_F(SpinMgrTest, WeightsPastTheLargestIntAreSummedWide) {
    AddSpinRow(1, RewardType::Coin, 300, INT_MAX);
    AddSpinRow(2, RewardType::Diamond, 5, INT_MAX);
    Mgr().Init();
    // The sum is 4,294,967,294, too large for a 32-bit int, so the total has to be 64 bits wide.
    EXPECT_EQ(Mgr().totalProbability, 2 * std::int64_t{INT_MAX});
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        GameRandom::UseSeed(seed);
        EXPECT_EQ(Mgr().GetSpinIndex(), 1) << "seed " << seed;
    }
}

// With a total of 0 no weight can decide, and the last row is the fallback.
TEST_F(SpinMgrTest, WheelWithoutWeightsAlwaysGivesTheLastSegment) {
    AddSpinRow(1, RewardType::Coin, 300, 0);
    AddSpinRow(2, RewardType::Diamond, 5, 0);
    AddSpinRow(3, RewardType::Coin, 600, 0);
    Mgr().Init();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        GameRandom::UseSeed(seed);
        EXPECT_EQ(Mgr().GetSpinIndex(), 3) << "seed " << seed;
    }
}

TEST_F(SpinMgrTest, EmptyWheelPicksNothing) {
    Mgr().Init();
    // Index 0 means no segment; looking up an unknown index gives null, so check it before calling
    // GetReward().
    EXPECT_EQ(Mgr().GetSpinIndex(), 0);
    EXPECT_EQ(Mgr().GetSpinInfo(1), nullptr);
}

TEST_F(SpinMgrTest, RewardsPayIncomeSecondsDiamondsOrNothing) {
    AddSpinRow(1, RewardType::Coin, 600, 1);
    AddSpinRow(2, RewardType::Diamond, 10, 1);
    AddSpinRow(3, RewardType::Item, 7, 1);
    Mgr().Init();
    struct Case {
        int index;
        double income;
        double gold;
        double diamond;
    };
    // A coin value is seconds of income: 600 at 2 per second pays 1200, and at 0 it pays nothing.
    // Diamonds ignore income, and Item changes neither balance. Both balances are reset because
    // one row is used twice.
    for (Case c : {Case{1, 2, 1200, 0}, Case{1, 0, 0, 0}, Case{2, 2, 0, 10}, Case{3, 2, 0, 0}}) {
        CurrencyMgr::Instance().SetGold(0);
        CurrencyMgr::Instance().SetDiamond(0);
        FactoryMgr::Instance().FactorysPerSecondIncome = c.income;
        Mgr().GetSpinInfo(c.index)->GetReward();
        EXPECT_EQ(CurrencyMgr::Instance().Gold(), c.gold) << c.index << " at " << c.income;
        EXPECT_EQ(CurrencyMgr::Instance().Diamond(), c.diamond) << c.index << " at " << c.income;
    }
}

}  // namespace
