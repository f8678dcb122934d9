/*
 * Checks reading doubles from text and casting them to integers. TryDoubleParse accepts the usual
 * US notation, and on anything else returns false, sets the result to 0 and logs an error.
 * SaturatingCast turns any of the tested doubles into a valid integer. The fixture's log sink
 * shows that good input stays quiet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "frame/text/NumberUtil.h"
#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"

namespace {

class NumberUtilTest : public ::testing::Test {
protected:
    NumberUtilTest() { engine::Log::AddSink(&log); }
    // The destructor body runs before the members are destroyed, so the log never holds a dead
    // sink.
    ~NumberUtilTest() override { engine::Log::RemoveSink(&log); }
    engine::RingLogSink log;
};

}  // namespace

TEST_F(NumberUtilTest, TryDoubleParseReadsEnUsNumbers) {
    // Outer spaces, a sign, an exponent, thousands commas and a missing leading zero are accepted.
    const std::pair<const char*, double> good[] = {
        {"0", 0},
        {"12345", 12345},
        {" 1.5 ", 1.5},
        {"-2.25", -2.25},
        {"+3", 3},
        {"1e3", 1000},
        {"1,234.5", 1234.5},
        {".5", 0.5},
        {"123456789012345678901234", 1.2345678901234568e23},
    };
    for (auto [text, expected] : good) {
        // Starts at -1 so that the "0" row proves the result was written.
        double v = -1;
        EXPECT_TRUE(NumberUtil::TryDoubleParse(text, v)) << text;
        EXPECT_DOUBLE_EQ(v, expected) << text;
    }
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 0u);
}

TEST_F(NumberUtilTest, TryDoubleParseRefusesTextNaNAndInfinities) {
    // A comma is fine before the decimal point but not after it, and 1e400, too large for a
    // double, is refused instead of becoming infinity.
    for (const char* text :
         {"", "abc", "1.2.3", "12abc", "1.5,0", "NaN", "nan", "Infinity", "-inf", "1e400", "0x10", "++1"}) {
        // Starts at 7 to show that a refusal overwrites the result with 0.
        double v = 7;
        EXPECT_FALSE(NumberUtil::TryDoubleParse(text, v)) << text;
        EXPECT_EQ(v, 0) << text;
    }
    EXPECT_TRUE(log.Contains("abc Error:Input string was not in a correct format.", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("NaN Error:", engine::LogLevel::Error));
}

TEST(NumberUtil, SaturatingCastTruncatesAndClampsToTheTarget) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Fractions are cut toward zero, NaN becomes 0, and values beyond the range stop at its ends.
    // A plain cast of those last ones, or of NaN, is undefined behaviour.
    const std::pair<double, int> toInt[] = {
        {2.9, 2},           {-2.9, -2},       {nan, 0},          {1e12, INT32_MAX},
        {-1e12, INT32_MIN}, {inf, INT32_MAX}, {-inf, INT32_MIN},
    };
    for (auto [value, expected] : toInt) EXPECT_EQ(NumberUtil::SaturatingCast<int>(value), expected) << value;
    // INT64_MAX has no exact double and rounds up to 2^63, so a bounds check done in doubles has
    // to allow for that.
    EXPECT_EQ(NumberUtil::SaturatingCast<std::int64_t>(1e30), INT64_MAX);
}
