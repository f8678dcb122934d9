/*
 * Follows the played-minute events across minutes, days and their end at 300, and checks the date
 * text they rely on. Saved values written before the boot choose the starting point; simulated
 * time then moves the count on.
 */
#include "AdsWorld.h"
#include "ads/OrvSDKTime.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"

namespace {

class OrvSDKTimeTest : public AdsWorld {};

TEST_F(OrvSDKTimeTest, FirstRunCountsMinutesFromZero) {
    Boot();
    EXPECT_EQ(Count("minutes_thousand:0"), 1);
    EXPECT_EQ(Count("minutes:0"), 1);
    EXPECT_EQ(LocalSave::GetString(SaveKey::kFirstTime), "2023-11-14");
    Seconds(59.5);
    EXPECT_EQ(Count("minutes_thousand:1"), 0);
    // 60.5 s in all, just past the first full minute.
    Seconds(1);
    EXPECT_EQ(Count("minutes_thousand:1"), 1);
    EXPECT_EQ(Count("minutes:1"), 1);
    EXPECT_EQ(LocalSave::GetInt(SaveKey::kCountMinuteForAnalytics), 1);
}

TEST_F(OrvSDKTimeTest, NextUtcDayStopsTheEarlyMinuteEventsAndThreeHundredStopsAll) {
    // Two minutes from the end: 125 s bring 299 and 300, and the further 120 s would reach 302 if
    // counting went on.
    LocalSave::SetInt(SaveKey::kCountMinuteForAnalytics, 298);
    LocalSave::SetString(SaveKey::kFirstTime, "2023-11-13");
    Boot();
    EXPECT_EQ(LocalSave::GetInt(SaveKey::kCountDay), 1);
    Seconds(125);
    EXPECT_EQ(Count("minutes_thousand:299"), 1);
    EXPECT_EQ(Count("minutes_thousand:300"), 1);
    EXPECT_EQ(Count("minutes:299"), 0);
    Seconds(120);
    EXPECT_EQ(Count("minutes_thousand:301"), 0);
}

TEST_F(OrvSDKTimeTest, AMinuteThatRunsIntoTheNextDayIsTheLastEarlyEvent) {
    LocalSave::SetInt(SaveKey::kCountMinuteForAnalytics, 10);
    LocalSave::SetString(SaveKey::kFirstTime, "2023-11-14");
    Boot();
    // 22:13:20 becomes 00:13:20 of the next day while the first minute is still running.
    platform.wallClock.Move(2 * 3600 * 1000);  // past midnight UTC
    Seconds(121);
    EXPECT_EQ(Count("minutes:11"), 1);  // counted before the day was checked
    EXPECT_EQ(Count("minutes:12"), 0);
    EXPECT_EQ(Count("minutes_thousand:12"), 1);
}

TEST(OrvSDKTimeDateTest, DateTextRoundTripsAndRejectsOtherText) {
    std::chrono::sys_days day;
    ASSERT_TRUE(OrvSDKTime::ParseDate("2024-02-29", day));
    EXPECT_EQ(OrvSDKTime::DateText(day), "2024-02-29");
    // 2023 has no 29 February, and a valid date followed by more text is refused as a whole.
    for (const char* bad : {"", "2023-02-29", "2023-11-14 junk", "14/11/2023"})
        EXPECT_FALSE(OrvSDKTime::ParseDate(bad, day)) << bad;
}

}  // namespace
