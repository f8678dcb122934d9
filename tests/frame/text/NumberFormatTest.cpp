/*
 * Checks how numbers become text in NumberFormat. Format follows a custom pattern with a fixed
 * number of decimals, while General writes the shortest text that reads back as the same value,
 * separately for float and double. The tables hold the edge cases of rounding, digit count and
 * exponent form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "frame/text/NumberFormat.h"

namespace {

struct Case {
    double value;
    const char* format;
    const char* text;
};

}  // namespace

TEST(NumberFormat, CustomFormatsRoundHalvesAwayFromZeroOnFifteenDigits) {
    // The value is first cut to 15 significant digits and then rounded at the pattern's last
    // decimal, halves away from zero. '0' forces a digit where '#' prints none, so 0.2 gives an
    // empty text under "#". '%' multiplies by 100 first: 0.256 becomes 25.6 and then 26%. Beyond
    // 15 digits zeros fill up, as in 123456789012346000.
    const Case cases[] = {
        {0, "#0", "0"},
        {0.4, "#0", "0"},
        {0.5, "#0", "1"},
        {2.5, "0", "3"},
        {999.5, "#0", "1000"},
        {-2.5, "#0", "-3"},
        {-0.4, "0", "0"},       // no "-0"
        {1.15, "#0.0", "1.2"},  // 1.149999... in binary, 1.15 at 15 digits
        {1.25, "#0.0", "1.3"},
        {123.456, "#0.0", "123.5"},
        {5, "#0.0", "5.0"},
        {12.34, "#0.00", "12.34"},
        {0.005, "#0.00", "0.01"},
        {9.996, "#0.00", "10.00"},
        {0.256, "0%", "26%"},
        {1, "0%", "100%"},
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {0.5, "#", "1"},
        {0.2, "#", ""},
        {0.001, "#0.000", "0.001"},
        {0.0000012345, "#0.00000000", "0.00000123"},
        {0.00000001234, "0.0000000000", "0.0000000123"},  // below the fast range
        {999.9999999999999, "#0", "1000"},
        {99999999999999.95, "#0.0", "100000000000000.0"},  // already rounded up at 15 digits
        {999999999999999.0, "0", "999999999999999"},
        {1e15, "0", "1000000000000000"},
        {1e20, "0", "100000000000000000000"},
        {123456789012345678.0, "0", "123456789012346000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormat, NotANumberAndInfinitiesHaveNames) {
    EXPECT_EQ(NumberFormat::Format(std::nan(""), "#0"), "NaN");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::infinity(), "#0"), "Infinity");
    // Passes a float, so the single-precision overload is covered too.
    EXPECT_EQ(NumberFormat::General(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberFormat, GeneralIsShortestRoundTrip) {
    // Size alone does not decide on the exponent: 1e7 is written as 1E+07 while the larger
    // 16777216 stays plain. On the small side 0.0001 is plain and 0.00001 is not. The exponent has
    // at least two digits.
    const std::pair<float, const char*> floats[] = {
        {0, "0"},
        {1, "1"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {1.0f / 3, "0.33333334"},
        {1234567, "1234567"},
        {1e7f, "1E+07"},
        {16777216, "16777216"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {3.4e38f, "3.4E+38"},
    };
    for (auto [value, text] : floats) EXPECT_EQ(NumberFormat::General(value), text) << text;
    // The sum is not the double nearest to 0.3, so a shorter text would read back as another
    // value.
    EXPECT_EQ(NumberFormat::General(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberFormat::General(1e15), "1E+15");
    EXPECT_EQ(NumberFormat::General(123456789012345.0), "123456789012345");
}
