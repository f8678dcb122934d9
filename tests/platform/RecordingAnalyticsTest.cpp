/*
 * Checks that the in-memory analytics recorder keeps a bounded history: once full, it drops the
 * oldest events and returns the rest in the order they were recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/RecordingAnalytics.h"

using engine::RecordingAnalytics;

namespace {

TEST(RecordingAnalytics, KeepsTheNewestEventsInOrderUpToItsCapacity) {
    RecordingAnalytics analytics;
    // With 25 events too many, numbers 0 to 24 are dropped and the oldest one kept is 25.
    const std::size_t total = RecordingAnalytics::kCapacity + 25;
    for (std::size_t i = 0; i < total; ++i) analytics.Record("design", "production:" + std::to_string(i));
    auto events = analytics.Events();
    ASSERT_EQ(events.size(), RecordingAnalytics::kCapacity);
    EXPECT_EQ(events.front().name, "production:25");
    EXPECT_EQ(events.back().name, "production:" + std::to_string(total - 1));
    // The last two come oldest first, so index 0 holds number total - 2.
    auto last = analytics.Last(2);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].name, "production:" + std::to_string(total - 2));
    EXPECT_EQ(last[1].kind, "design");
}

// Texts of every length, also past the capacity: the oldest events go, the kept ones stay whole.
TEST(RecordingAnalytics, TextsOfAnyLengthStayWholeAsTheOldestGo) {
    RecordingAnalytics analytics;
    // Length and letter both follow from the index, so a mixed-up or cut text shows: 27 gives 27
    // times "b", and 300 starts again with an empty text.
    auto name = [](int i) {
        return std::string(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26));
    };
    const int total = static_cast<int>(RecordingAnalytics::kCapacity) + 50;
    for (int i = 0; i < total; ++i) analytics.Record("k" + std::to_string(i), name(i));
    auto events = analytics.Events();
    ASSERT_EQ(events.size(), RecordingAnalytics::kCapacity);
    for (std::size_t j = 0; j < events.size(); ++j) {
        // The first 50 events were pushed out, so slot j holds event 50 + j.
        int i = 50 + static_cast<int>(j);
        ASSERT_EQ(events[j].kind, "k" + std::to_string(i));
        ASSERT_EQ(events[j].name, name(i));
    }
    analytics.Clear();
    EXPECT_TRUE(analytics.Events().empty());
    analytics.Record("a", "b");
    EXPECT_EQ(analytics.Events().size(), 1u);
}

}  // namespace
