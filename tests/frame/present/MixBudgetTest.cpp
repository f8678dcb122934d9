#include <gtest/gtest.h>

#include "frame/present/MixBudget.h"

namespace {

// Each case: the music's level, then effects started at time 0 (level, seconds, reward) and
// the scale each gets.
struct Start {
    float level;
    bool reward;
    float scale;
};
struct Case {
    const char* what;
    float music;
    std::vector<Start> starts;
};

class MixBudgetCases : public ::testing::TestWithParam<Case> {};

TEST_P(MixBudgetCases, EachEffectGetsWhatIsLeftBelowFullScale) {
    MixBudget budget;
    budget.SetMusicLevel(GetParam().music);
    for (const Start& s : GetParam().starts)
        EXPECT_NEAR(budget.Admit(0, {s.level}, 1, s.reward), s.scale, 1e-5) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, MixBudgetCases,
    ::testing::Values(
        Case{"room for two at full", 0.4f, {{0.2f, false, 1}, {0.2f, false, 1}}},
        // 0.95 - 0.4 - 0.15 reward room - 0.2 - 0.1 = 0.1 left of 0.2 asked
        Case{"the third is quieter", 0.4f, {{0.2f, false, 1}, {0.1f, false, 1}, {0.2f, false, 0.5f}}},
        Case{"too little room drops it", 0.4f, {{0.3f, false, 1}, {0.3f, false, 1.0f / 3}, {0.3f, false, 0}}},
        Case{"a reward uses the room kept for it",
             0.4f,
             {{0.35f, false, 1}, {0.05f, false, 1}, {0.15f, true, 1}}},
        Case{"muted effects take no room", 0.9f, {{0, false, 1}, {0, false, 1}}},
        Case{"five ordinary voices, the sixth for a reward",
             0,
             {{0.01f, false, 1},
              {0.01f, false, 1},
              {0.01f, false, 1},
              {0.01f, false, 1},
              {0.01f, false, 1},
              {0.01f, false, 0},
              {0.01f, true, 1},
              {0.01f, true, 0}}}));

TEST(MixBudget, AnEndedEffectGivesItsRoomBack) {
    MixBudget budget;
    budget.SetMusicLevel(0.4f);
    EXPECT_FLOAT_EQ(budget.Admit(0, {0.35f}, 0.5f, false), 1);
    EXPECT_FLOAT_EQ(budget.Admit(0.2, {0.35f}, 0.5f, false), 0);
    EXPECT_EQ(budget.Sounding(0.49), 1);
    EXPECT_FLOAT_EQ(budget.Admit(0.5, {0.35f}, 0.5f, false), 1);
}

// A coin rings out: its loud start takes the room, its tail little.
TEST(MixBudget, AFadingEffectMakesRoomBlockByBlock) {
    const std::vector<float> coin{0.3f, 0.3f, 0.1f, 0.05f, 0.05f, 0.02f};  // 0.3 s
    MixBudget budget;
    budget.SetMusicLevel(0.4f);
    EXPECT_FLOAT_EQ(budget.Admit(0, coin, 0.3f, false), 1);
    // 0.05 s later the first is still loud: 0.4 - 0.3 left for a 0.3 start, then its tail.
    EXPECT_NEAR(budget.Admit(0.05, coin, 0.3f, false), 1.0f / 3, 1e-5);
    // 0.2 s after that both have faded enough for a third at full.
    EXPECT_FLOAT_EQ(budget.Admit(0.25, coin, 0.3f, false), 1);
}

}  // namespace
