/*
 * Pins the view's number and text rules with fixed inputs, mostly around the points where a result
 * changes, and with negative, NaN and infinite values where a countdown is involved.
 */
#include <gtest/gtest.h>

#include <limits>

#include "view/ViewRules.h"

namespace {

// The rows sit on both sides of 5, 15, 25 and 35, where the stage rises, and the stars are one
// more than the stage in each row.
TEST(ViewRules, StagesAndStarsByLevel) {
    struct Case {
        int level, stage, stars;
    };
    for (Case c : {Case{0, 0, 1},
                   {4, 0, 1},
                   {5, 1, 2},
                   {14, 2, 3},
                   {15, 3, 4},
                   {16, 3, 4},
                   {24, 3, 4},
                   {25, 4, 5},
                   {34, 4, 5},
                   {35, 5, 6}}) {
        EXPECT_EQ(ViewRules::StageIndex(c.level), c.stage) << c.level;
        EXPECT_EQ(ViewRules::StarCount(c.level), c.stars) << c.level;
    }
}

TEST(ViewRules, PrestigeLimitIsThePositionInTheFactory) {
    // The expected values fit (n - 1) % 10 + 1: 120 gives 119 % 10 + 1 = 10, so the tenth position
    // reads 10 and not 0.
    EXPECT_EQ(ViewRules::PrestigeLimit(120), 10);
    EXPECT_EQ(ViewRules::PrestigeLimit(103), 3);
    EXPECT_EQ(ViewRules::PrestigeLimit(1), 1);
}

TEST(ViewRules, SkipPriceIsFivePerWholeMinutePlusFive) {
    // Ninety whole minutes cost 90 * 5 + 5 = 455; the half minute adds nothing.
    EXPECT_EQ(ViewRules::SkipPrice(90.5f), 455);
    EXPECT_EQ(ViewRules::SkipPrice(0.2f), 5);
    // A countdown past its end, or a broken number, never asks a negative or odd price.
    EXPECT_EQ(ViewRules::SkipPrice(-3), 5);
    EXPECT_EQ(ViewRules::SkipPrice(std::numeric_limits<float>::quiet_NaN()), 5);
}

TEST(ViewRules, CountdownCountsHoursPastADay) {
    EXPECT_EQ(ViewRules::CountdownText(30), "0:30:00");
    EXPECT_EQ(ViewRules::CountdownText(25 * 60), "25:00:00");
    // The argument is in minutes, so 9 / 60 is nine seconds. A float cannot hold that exactly, and
    // the text must still read 09 and not 08.
    EXPECT_EQ(ViewRules::CountdownText(65 + 9 / 60.0f), "1:05:09");
    EXPECT_EQ(ViewRules::CountdownText(59 / 60.0f), "0:00:59");
    EXPECT_EQ(ViewRules::CountdownText(-1), "0:00:00");
    EXPECT_EQ(ViewRules::CountdownText(std::numeric_limits<float>::infinity()), "0:00:00");
}

TEST(ViewRules, EarnLabelShowsTheMultiplierOnlyAboveOne) {
    EXPECT_EQ(ViewRules::EarnText(12, 1), "+12");
    EXPECT_EQ(ViewRules::EarnText(12, 0), "+12");
    EXPECT_EQ(ViewRules::EarnText(12, 2.5f), "+12\nx2.5");
}

}  // namespace
