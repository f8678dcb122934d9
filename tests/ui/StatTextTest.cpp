/*
 * Checks how StatText::Duration writes a number of seconds, with one table row per case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/windows/StatText.h"

namespace {

struct DurationCase {
    double seconds;
    const char* text;
};

class StatDurationTest : public testing::TestWithParam<DurationCase> {};

TEST_P(StatDurationTest, ReadsInItsTwoLargestUnits) {
    EXPECT_EQ(StatText::Duration(GetParam().seconds), GetParam().text);
}

// 90061 s is one day, one hour and 61 s; the rest below the second unit is dropped, not rounded.
// Negative, NaN and infinite input reads "0s", while 1e300 stops at a ceiling of 88,888,888 whole
// hours.
INSTANTIATE_TEST_SUITE_P(Cases, StatDurationTest,
                         testing::Values(DurationCase{0, "0s"}, DurationCase{59.9, "59s"},
                                         DurationCase{60, "1m 00s"}, DurationCase{3599, "59m 59s"},
                                         DurationCase{3600, "1h 00m"}, DurationCase{86399, "23h 59m"},
                                         DurationCase{90061, "1d 01h"}, DurationCase{-5, "0s"},
                                         DurationCase{std::nan(""), "0s"},
                                         DurationCase{std::numeric_limits<double>::infinity(), "0s"},
                                         DurationCase{1e300, "3703703d 16h"}));

}  // namespace
