#include <gtest/gtest.h>

#include <string>

#include "app/sim/GreedyPlayer.h"
#include "app/sim/SimGame.h"
#include "app/sim/SimOptions.h"

namespace {

// A new game with floor 1 built and a hen on it, as a player leaves it after a minute.
class SimGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Play(3);
        ASSERT_EQ(game.Do("unlock 1"), "ok");
        ASSERT_EQ(game.Do("merge nest:0 floor:1"), "ok");
        game.Play(5);
        income = game.Num("income");
        ASSERT_GT(income, 0);
    }

    SimGame game{SimOptions{}};
    double income = 0;
};

// A bot that watches an advert sees it run its whole length before it pays.
TEST_F(SimGameTest, AnAdvertCoversTheScreenForItsWholeLength) {
    ASSERT_EQ(game.Do("spin"), "ok");
    EXPECT_TRUE(game.Watching());
    game.Play(SimGame::kAdvertSeconds - 1);
    EXPECT_TRUE(game.Watching());
    EXPECT_EQ(game.Num("ads.rewardcount"), 0);
    game.Play(2);
    EXPECT_FALSE(game.Watching());
    EXPECT_EQ(game.Num("ads.rewardcount"), 1);
}

// Between visits a casual player is away: on return the factory holds its automatic share
// and the offline window pays twice the capped time's income for an advert.
TEST_F(SimGameTest, ACasualReturnIsPaidThroughTheOfflineWindow) {
    ASSERT_EQ(game.Do("collect"), "ok");
    double coin = game.Num("factory.1.coin");
    double gold = game.Num("gold");
    game.Away(2 * 3600 - 600);
    EXPECT_NE(game.Text("windows").find("OfflineWindow"), std::string::npos) << game.Text("windows");
    constexpr double kPaidSeconds = 300;  // the longest absence counted without a CEO
    EXPECT_DOUBLE_EQ(game.Num("factory.1.coin") - coin, 0.1 * kPaidSeconds * income);
    GreedyPlayer().Return(game);
    EXPECT_TRUE(game.Watching());
    game.Play(SimGame::kAdvertSeconds + 1);
    EXPECT_DOUBLE_EQ(game.Num("gold") - gold, 2 * kPaidSeconds * income);
    EXPECT_EQ(game.Text("windows").find("OfflineWindow"), std::string::npos);
}

}  // namespace
