/*
 * Checks the helpers gathered in ToolMgr: short number texts in several notations, times, random
 * picks, colours, curves, screen positions, delayed calls and the rating prompt. Number texts
 * depend on the suffix table and the notation held in the singleton, so the fixture sets the table
 * and a test that changes the notation sets it back. Random picks draw from GameRandom, whose seed
 * makes them repeatable. Tests that plug in a local device or prompt unplug it before it goes out
 * of scope.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/FrameWorld.h"
#include "frame/core/GameRandom.h"
#include "frame/text/NotationText.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/Device.h"
#include "platform/core/RingLogSink.h"
#include "platform/headless/RecordingRatingPrompt.h"

namespace {

class ToolMgrTest : public FrameWorld {
protected:
    ToolMgrTest() {
        engine::Log::AddSink(&log);
        // Four suffixes, of which the suffix notation uses the first three: 2.5e12 is past its end
        // and gets an exponent, and GetUnit(4) is empty.
        ToolMgr::Instance().SetUnitSuffixes({"K", "M", "B", "T"});
    }
    ~ToolMgrTest() override { engine::Log::RemoveSink(&log); }
    ToolMgr& tool() { return ToolMgr::Instance(); }

    engine::RingLogSink log;
};

struct NumCase {
    double num;
    const char* text;
};

}  // namespace

TEST_F(ToolMgrTest, ACNumTable) {
    // The unit is chosen before rounding: 999999 is 999.999K and becomes 1000K, not 1M. Below 100
    // units two decimals are kept (12.34K), from 100 on one (123.456 gives 123.5K), and trailing
    // zeros go. 100.05 gives 100M while 100.15 gives 100.2M, so a half at the dropped digit is not
    // simply rounded up.
    const NumCase cases[] = {
        {0, "0"},           {999, "999"},        {999.5, "1000"},       {1000, "1K"},      {1500, "1.5K"},
        {12340, "12.34K"},  {100000, "100K"},    {123456, "123.5K"},    {999999, "1000K"}, {1000000, "1M"},
        {1050000, "1.05M"}, {100050000, "100M"}, {100150000, "100.2M"}, {2.5e9, "2.5B"},   {-5, "-5"},
        {2.5e12, "2.5e12"},  // past what the table names: the exponent instead of a suffix
        {-5000, "-5K"},
    };
    for (const NumCase& c : cases) EXPECT_EQ(tool().ACNum(c.num), c.text) << c.num;
    // The flag keeps one decimal on a number too small for a unit, even when that decimal is zero.
    EXPECT_EQ(tool().ACNum(5, true), "5.0");
    EXPECT_EQ(tool().ACNum(999.96, true), "1000.0");
    // With 5 as the last argument a number of five digits is still written out, and shortening
    // starts at six.
    EXPECT_EQ(tool().ACNum(12345, false, 5), "12345");
    EXPECT_EQ(tool().ACNum(123456, false, 5), "123.5K");
}

TEST_F(ToolMgrTest, ACNumOfNonFiniteAndWithoutTableDoesNotHang) {
    // Dividing infinity by 1000 leaves infinity, so a loop that divides until the number is small
    // would never end. It is shown like the largest double instead, and NaN like 0.
    EXPECT_EQ(tool().ACNum(std::numeric_limits<double>::infinity()), "179.8e306");
    EXPECT_EQ(tool().ACNum(std::nan("")), "0");
    EXPECT_EQ(tool().ACNumToRound(-std::numeric_limits<double>::infinity()), "-180e306");
    EXPECT_EQ(tool().GetNumToUnit(std::numeric_limits<double>::infinity()), "");
    // With an empty table there is no suffix for thousands, so the exponent steps in.
    tool().SetUnitSuffixes({});
    EXPECT_EQ(tool().ACNum(1500), "1.5e3");
}

struct NotationCase {
    NumberNotation notation;
    double num;
    const char* text;
};

// Every notation on its edges: below the limit, the limit, rounding up, the end of the
// units table and one past it, the largest double, zero and negatives.
TEST_F(ToolMgrTest, NotationsOnTheirBoundaries) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // Scientific carries a rounded-up mantissa on: 9.999e5 would be 10e5 and becomes 1e6.
    // Engineering keeps the exponent a multiple of three. Letters go on where the table stops:
    // 1e15 is the fifth power of 1000 and gets "aa". The largest double is 179.8e306, the 102nd
    // power; 102 - 5 = 97 = 3 * 26 + 19, which gives "d" and "t".
    const NotationCase cases[] = {
        {NumberNotation::Suffix, 999.95, "1000"},
        {NumberNotation::Suffix, 1000, "1K"},
        {NumberNotation::Suffix, 1.5e9, "1.5B"},
        {NumberNotation::Suffix, 1.5e12, "1.5e12"},
        {NumberNotation::Suffix, kMax, "179.8e306"},
        {NumberNotation::Suffix, 0, "0"},
        {NumberNotation::Scientific, 999.95, "1000"},
        {NumberNotation::Scientific, 1000, "1e3"},
        {NumberNotation::Scientific, 1.234e45, "1.23e45"},
        {NumberNotation::Scientific, 9.999e5, "1e6"},
        {NumberNotation::Scientific, kMax, "1.8e308"},
        {NumberNotation::Scientific, -2.5e7, "-2.5e7"},
        {NumberNotation::Scientific, -5, "-5"},
        {NumberNotation::Engineering, 1000, "1e3"},
        {NumberNotation::Engineering, 123.4e42, "123.4e42"},
        {NumberNotation::Engineering, kMax, "179.8e306"},
        {NumberNotation::Engineering, 0, "0"},
        {NumberNotation::Letters, 1.5e12, "1.5T"},
        {NumberNotation::Letters, 1.5e15, "1.5aa"},
        {NumberNotation::Letters, 2e18, "2ab"},
        {NumberNotation::Letters, kMax, "179.8dt"},
        {NumberNotation::Letters, -1e6, "-1M"},
    };
    for (const NotationCase& c : cases) {
        tool().SetNotation(c.notation);
        EXPECT_EQ(tool().ACNum(c.num), c.text) << static_cast<int>(c.notation) << " " << c.num;
    }
    tool().SetNotation(NumberNotation::Scientific);
    // Rounds the mantissa to a whole number, 1.5 to 2, in the chosen notation.
    EXPECT_EQ(tool().ACNumToRound(1.5e9), "2e9");
    // The notation stays in the singleton, so it is put back for whatever runs next.
    tool().SetNotation(NumberNotation::Suffix);
}

TEST(NotationTextTest, LettersRunOnPastTwoLetters) {
    // The argument is the power of 1000, and the letters start at 5. 5 + 25 = 30 ends the first
    // row with "az", and after 26 * 26 = 676 pairs a third letter is added.
    EXPECT_EQ(NotationText::Letters(5), "aa");
    EXPECT_EQ(NotationText::Letters(30), "az");
    EXPECT_EQ(NotationText::Letters(31), "ba");
    EXPECT_EQ(NotationText::Letters(5 + 676), "aaa");
    EXPECT_EQ(NotationText::Parse("engineering"), NumberNotation::Engineering);
    // Names are matched with their exact case; an unknown one gives no value instead of a default
    // notation.
    EXPECT_EQ(NotationText::Parse("Engineering"), std::nullopt);
    EXPECT_EQ(NotationText::Name(NumberNotation::Letters), "letters");
}

TEST_F(ToolMgrTest, RoundedUnitsAndSuffixLookups) {
    EXPECT_EQ(tool().ACNumToRound(999.5), "1000");
    EXPECT_EQ(tool().ACNumToRound(1500), "2K");
    EXPECT_EQ(tool().ACNumToRound(999999), "1000K");
    EXPECT_EQ(tool().GetUnit(0), "");
    EXPECT_EQ(tool().GetUnit(1), "K");
    EXPECT_EQ(tool().GetUnit(3), "B");
    EXPECT_EQ(tool().GetUnit(4), "");  // the last row never supplies a suffix
    // The limit is exclusive here, unlike in ACNum: exactly 1000 has no unit yet, and exactly
    // 1000000 is still K.
    EXPECT_EQ(tool().GetNumToUnit(1000), "");
    EXPECT_EQ(tool().GetNumToUnit(1500), "K");
    EXPECT_EQ(tool().GetNumToUnit(1000000), "K");
    EXPECT_EQ(tool().GetNumToUnit(2e6), "M");
}

TEST_F(ToolMgrTest, GetTimeDescTable) {
    // Minutes are not carried into hours, so 6000 s is 100:00. Fractions are cut, not rounded, and
    // a negative time counts as zero.
    const std::pair<float, const char*> cases[] = {
        {65, "01:05"},   {600, "10:00"},   {0, "00:00"},  {59.9f, "00:59"},
        {3600, "60:00"}, {6000, "100:00"}, {-3, "00:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(ToolMgr::GetTimeDesc(seconds), text) << seconds;
    // The flag affects zero: it gives dashes here, while 5 s is written as usual.
    EXPECT_EQ(ToolMgr::GetTimeDesc(0, false), "--:--");
    EXPECT_EQ(ToolMgr::GetTimeDesc(5, false), "00:05");
}

TEST_F(ToolMgrTest, LerpTruncatesTheSinglePrecisionProduct) {
    // The factor is held between 0 and 1, so -1 gives the start and 2 the end. At 0.55 the step of
    // 5.5 is cut to 5, which makes 15.
    EXPECT_EQ(ToolMgr::Lerp(10, 20, -1.0f), 10);
    EXPECT_EQ(ToolMgr::Lerp(10, 20, 2.0f), 20);
    EXPECT_EQ(ToolMgr::Lerp(10, 20, 0.55f), 15);
    EXPECT_EQ(ToolMgr::Lerp(20, 10, 0.55f), 15);                      // -5.5 truncates to -5
    // The nearest float to 1e11 is 99999997952, and half of that is the expected value.
    EXPECT_EQ(ToolMgr::Lerp(0L, 100000000000L, 0.5f), 49999998976L);  // 1e11 as a float
    EXPECT_EQ(ToolMgr::Lerp(1, 2, std::nanf("")), 1);
}

TEST_F(ToolMgrTest, RandomPicksStayInRangeAndRepeatUnderOneSeed) {
    GameRandom::UseSeed(42);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(ToolMgr::RandomRange({3, 5, 9}));
    // The first two entries are the bounds, both included, and the third plays no part. 200 draws
    // are plenty to see each of the three values.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // An entry of weight 0 is never drawn.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ToolMgr::RandomWithWeight<std::string>({"a", "b"}, {0, 5}), "b");
    for (int i = 0; i < 50; ++i) {
        // The upper bound is left out, but equal bounds give that bound back.
        int r = ToolMgr::Range(0, 3);
        EXPECT_TRUE(r >= 0 && r < 3);
    }
    EXPECT_EQ(ToolMgr::Range(5, 5), 5);

    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 10; ++i) v.push_back(ToolMgr::RangeWithMax(0, 1000));
        return v;
    };
    // The seed is set once for both draws. Without the reset in between, the second would carry on
    // with the sequence instead of repeating it.
    GameRandom::UseSeed(7);
    auto first = draw();
    SingletonRegistry::ResetAll();  // a restart keeps the seed
    EXPECT_EQ(draw(), first);
}

TEST_F(ToolMgrTest, RandomPicksOnBadListsLogAndGiveDefaults) {
    std::vector<int> empty;
    EXPECT_EQ(ToolMgr::RandomRange({}), 0);
    EXPECT_EQ(ToolMgr::RandomAndRemove(empty), 0);
    EXPECT_EQ(ToolMgr::RandomWithWeight<int>({}, {}), 0);
    // One error from each of the three calls on an empty list.
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("getrandom list is null", engine::LogLevel::Error));
    // Two values but one weight: the first value is returned and the mismatch logged.
    EXPECT_EQ(ToolMgr::RandomWithWeight<int>({4, 5}, {1}), 4);
    EXPECT_TRUE(log.Contains("list and weight count is unique", engine::LogLevel::Error));
    // No weight to draw from gives the type's default of 0, not one of the listed values.
    EXPECT_EQ(ToolMgr::RandomWithWeight<int>({4, 5}, {0, 0}), 0);
    EXPECT_EQ(ToolMgr::RandomRange({8}), 8);

    std::vector<int> bag{1, 2, 3};
    // The order of the picks is random, so they are compared as a set that also counts repeats.
    // Each entry must come out exactly once.
    std::multiset<int> taken;
    for (int i = 0; i < 3; ++i) taken.insert(ToolMgr::RandomAndRemove(bag));
    EXPECT_TRUE(bag.empty());
    EXPECT_EQ(taken, (std::multiset<int>{1, 2, 3}));
}

TEST_F(ToolMgrTest, LanguageNames) {
    EXPECT_EQ(ToolMgr::GetLangDesc(6), "中文");
    EXPECT_EQ(ToolMgr::GetLangDesc(34), "Español (ES)");
    EXPECT_EQ(ToolMgr::GetLangDesc(10), "English");
    // A number that names no language falls back to English.
    EXPECT_EQ(ToolMgr::GetLangDesc(-1), "English");
}

TEST_F(ToolMgrTest, ColoursToAndFromHex) {
    // 0.5 * 255 is 127.5 and rounds up to 128, hex 80. Alpha is not written.
    EXPECT_EQ(ToolMgr::ColorToHex({1, 0.5f, 0, 0.2f}), "FF8000");
    // Channels are held between 0 and 1 first, and NaN counts as 0.
    EXPECT_EQ(ToolMgr::ColorToHex({2, -1, std::nanf(""), 1}), "FF0000");
    engine::Color c = ToolMgr::HexToColor("#58C3FFFF");
    EXPECT_FLOAT_EQ(c.r, 0x58 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 1);
    // In the short form each digit is doubled, so "#f00" is "#ff0000", and a missing alpha means
    // opaque.
    EXPECT_EQ(ToolMgr::HexToColor("#f00"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(ToolMgr::HexToColor("#00FF0080").a, 0x80 / 255.0f);
    EXPECT_EQ(ToolMgr::HexToColor("Grey"), ToolMgr::HexToColor("#808080"));
    // Five digits fit no form. The result is transparent black plus an error in the log, and hex
    // digits without '#' give the same colour.
    EXPECT_EQ(ToolMgr::HexToColor("#12345"), (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains("Hex #12345 To Color Failed!", engine::LogLevel::Error));
    EXPECT_EQ(ToolMgr::HexToColor("58C3FF"), (engine::Color{0, 0, 0, 0}));
}

TEST_F(ToolMgrTest, CurvesCirclesAndRotations) {
    auto bez = ToolMgr::Bezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 4);
    ASSERT_EQ(bez.size(), 4u);
    EXPECT_EQ(bez[0], (engine::Vec3{0, 0, 0}));
    // Point i lies at i / count of the way, here 0.25 and 0.5, but the last one is moved onto the
    // end point and does not stop at 0.75.
    EXPECT_EQ(bez[1], ToolMgr::GetPoint({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.25f));
    EXPECT_EQ(bez[2], (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(bez[3], (engine::Vec3{2, 0, 0}));
    EXPECT_TRUE(ToolMgr::Bezier({}, {}, {}, 0).empty());

    auto circle = ToolMgr::GetCirclePoint({10, 10}, 2, 4);  // up, right, down, left
    ASSERT_EQ(circle.size(), 4u);
    const engine::Vec2 expected[] = {{10, 12}, {12, 10}, {10, 8}, {8, 10}};
    for (int i = 0; i < 4; ++i) {
        // Compared with a tolerance, since sines and cosines of quarter turns are not exact in
        // floating point.
        EXPECT_NEAR(circle[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(circle[i].y, expected[i].y, 1e-5) << i;
    }

    // A quarter turn around the second point in the x-z plane: (1, 5) becomes (-5, 1), and the
    // height comes from the centre. With false the turn is in the x-y plane and z comes from the
    // centre.
    engine::Vec3 flat = ToolMgr::GetRotPos({1, 0, 5}, {0, 7, 0}, 90);
    EXPECT_NEAR(flat.x, -5, 1e-5);
    EXPECT_FLOAT_EQ(flat.y, 7);
    EXPECT_NEAR(flat.z, 1, 1e-5);
    engine::Vec3 screen = ToolMgr::GetRotPos({0, 1, 0}, {0, 0, 3}, 90, false);
    EXPECT_NEAR(screen.x, -1, 1e-5);
    EXPECT_NEAR(screen.y, 0, 1e-5);
    EXPECT_FLOAT_EQ(screen.z, 3);
}

TEST_F(ToolMgrTest, ScreenToUiCentresOnTheScreenInReferenceUnits) {
    engine::Device device;
    device.SetScreenSize(1500, 3000);
    engine::Services::Get().device = &device;
    SingletonRegistry::ResetAll();  // the scale is read when the helpers are first used
    EXPECT_FLOAT_EQ(tool().curWindowScaleY, 1500);
    // A 1500 x 3000 screen maps to 750 x 1500 units with the origin in the middle, so a pixel
    // position loses (750, 1500) and is halved: (0, 0) gives (-375, -750).
    EXPECT_EQ(tool().ScreenToUI({750, 1500}), (engine::Vec2{0, 0}));
    EXPECT_EQ(tool().ScreenToUI({0, 0}), (engine::Vec2{-375, -750}));
    EXPECT_EQ(tool().ScreenToUI({1500, 3000}), (engine::Vec2{375, 750}));
    EXPECT_FALSE(tool().RayToPoint({1, 1}, 100, "Floor", nullptr));
    EXPECT_FALSE(tool().WorldPosToUI({1, 1, 1}, nullptr));
    // Unplugged because the device is a local object that ends with this test.
    engine::Services::Get().device = nullptr;
}

TEST_F(ToolMgrTest, DelayCallBackWaitsGameSeconds) {
    int calls = 0;
    ToolMgr::DelayCallBack([&] { ++calls; }, 1.0f);
    // A null callback must be put up with while the frames below run on.
    ToolMgr::DelayCallBack(nullptr, 0);
    // Three quarters of a second is too early, and the fourth frame reaches exactly 1 s because
    // 0.25 adds up without rounding.
    Frames(3, 0.25f);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ToolMgrTest, ShowRateCallsTheNativePrompt) {
    engine::RecordingRatingPrompt rating;
    engine::Services::Get().rating = &rating;
    ToolMgr::ShowRate();
    ASSERT_EQ(rating.Calls().size(), 1u);
    // The fake records the class and method names it was asked to call, so a change to either text
    // shows up here.
    EXPECT_EQ(rating.Calls()[0], (engine::RecordingRatingPrompt::Call{"com.aar.rate.RateUtils", "ShowRate"}));
    EXPECT_TRUE(log.Contains("Show Rate", engine::LogLevel::Info));
    engine::Services::Get().rating = nullptr;
    ToolMgr::ShowRate();  // no prompt on this device: only the log line
}
