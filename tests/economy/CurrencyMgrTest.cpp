/*
 * Checks gold, diamonds, money text and player grade against the in-memory store and the messages
 * each change posts. A test changes a manager, then compares its balance with the stored text or
 * with the last payload caught by PostLog. Restarts are imitated by resetting the singletons and
 * calling Init again, which must rebuild the state from the store.
 */
#include <cmath>

#include "EconomyWorld.h"
#include "economy/GradeMgr.h"
#include "economy/Money.h"
#include "refdata/tables/ProgressionEnums.h"

namespace {

using Currency = EconomyWorld;

// One amount added to an empty balance and the gold expected afterwards.
struct RoundCase {
    double add;
    double gold;
};

TEST_F(Currency, AddCoinRoundsHalvesToEvenButReportsTheRequestedAmount) {
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. A result of -2
    // is held at zero.
    const RoundCase cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, 0}, {0.4, 0}, {-0.4, 0}};
    for (const RoundCase& c : cases) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        currency.SetGold(0);
        PostLog posts{SendType::GoldChange, SendType::MissionValueAdd};
        currency.AddCoin(c.add);
        EXPECT_EQ(currency.Gold(), c.gold) << c.add;
        if (c.gold == 0) {
            EXPECT_FALSE(std::signbit(currency.Gold())) << c.add;  // never "-0"
        }
        // The payload is the requested amount followed by the new balance. Adding 2.5 therefore
        // posts 2.5 and 2.
        EXPECT_EQ(posts.Last(SendType::GoldChange), (std::vector<double>{c.add, c.gold})) << c.add;
        EXPECT_EQ(posts.Last(SendType::MissionValueAdd),
                  (std::vector<double>{static_cast<double>(MissionType::Earn), c.add, 0}))
            << c.add;
    }
}

TEST_F(Currency, MinusCoinReportsTheSpendAsAPositiveAmount) {
    PostLog posts{SendType::MissionValueAdd};
    // Taking away -10 raises the balance from 0 to 10, while the mission progress carries the
    // magnitude 10.
    CurrencyMgr::Instance().MinusCoin(-10);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 10);
    EXPECT_EQ(posts.Last(SendType::MissionValueAdd),
              (std::vector<double>{static_cast<double>(MissionType::Spend), 10, 0}));
}

TEST_F(Currency, TheStoreKeepsTheRoundedBalanceAcrossARestart) {
    CurrencyMgr::Instance().SetGold(2.5);
    CurrencyMgr::Instance().SetDiamond(7.5);
    EXPECT_EQ(store.GetString("Gold"), "2");
    EXPECT_EQ(store.GetString("Diamond"), "8");
    CurrencyMgr::Instance().SetGold(123456789012345678.0);  // past 15 significant digits
    // Drops the manager held in memory, so the balances checked below can come only from the
    // stored text.
    SingletonRegistry::ResetAll();
    CurrencyMgr::Instance().Init();
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 123456789012345678.0);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 8);
}

TEST_F(Currency, ANewGameHasNothingAndABadStoredTextReadsAsZero) {
    store.SetString("Diamond", "lots");
    CurrencyMgr::Instance().Init();
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
}

TEST_F(Currency, DiamondsPostAnEmptyChangeAndNoMissionProgress) {
    PostLog posts{SendType::DiamondChange, SendType::MissionValueAdd};
    CurrencyMgr::Instance().AddDiamond(10);
    CurrencyMgr::Instance().MinusDiamond(3);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 7);
    EXPECT_EQ(posts.Count(SendType::DiamondChange), 2u);
    // An empty result alone could also mean that nothing was posted, so the count above is needed
    // as well.
    EXPECT_TRUE(posts.Last(SendType::DiamondChange).empty());
    EXPECT_EQ(posts.Count(SendType::MissionValueAdd), 0u);
}

// Ties round to even here too: 1234567.5 becomes 1234568 and -12.5 becomes -12. A small negative
// value prints without a minus sign.
TEST(MoneyText, WholeNumbersWithoutGroupingOrSign) {
    EXPECT_EQ(Money::ToText(0), "0");
    EXPECT_EQ(Money::ToText(-0.2), "0");
    EXPECT_EQ(Money::ToText(1234567.5), "1234568");
    EXPECT_EQ(Money::ToText(-12.5), "-12");
    EXPECT_EQ(Money::ToText(1e20), "100000000000000000000");
}

using Grade = EconomyWorld;

TEST_F(Grade, ANewPlayerIsGradeOneWithABarOfTwoHundred) {
    GradeMgr::Instance().Init();
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 1);
    EXPECT_EQ(GradeMgr::Instance().MaxExp(), 200);
    EXPECT_EQ(GradeMgr::Instance().CurExp(), 0);
}

// From 450 points the first bar takes 200, which leaves 250 below the next bar of 300.
TEST_F(Grade, ExperiencePastTheBarGainsOneGradeOnly) {
    GradeMgr::Instance().Init();
    PostLog posts{SendType::GradeChange, SendType::ExpChange};
    const MsgValue amount[] = {MsgValue::From(450)};
    GradeMgr::Instance().OnExpAdd(MsgArgs(SendType::ExpChange, amount));
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 2);
    EXPECT_EQ(GradeMgr::Instance().CurExp(), 250);
    EXPECT_EQ(posts.Last(SendType::GradeChange), (std::vector<double>{1, 2}));
    // The payload holds the amount added, the points left and the new bar. The handler is called
    // directly, so this post is the manager's own.
    EXPECT_EQ(posts.Last(SendType::ExpChange), (std::vector<double>{450, 250, 300}));
    EXPECT_EQ(store.GetInt("Grade"), 2);
}

}  // namespace
