/*
 * Checks the guarded reads of StoredValue: a stored number, time stamp or enumeration value that
 * makes no sense is replaced by a usable one and logged as an error. Each test plants raw values
 * in the in-memory store, reads them through the typed call and then counts the errors.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "support/MemoryStoreTest.h"

#include "frame/save/StoredValue.h"
#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"
#include "platform/core/Services.h"
#include "platform/store/MemorySettingsStore.h"

enum class StoredState : int { Doing = 1, Complete = 2 };
BS_ENUM_NAMES(StoredState, Doing, Complete);

namespace {

using StoredValueTest = MemoryStoreTest;

TEST_F(StoredValueTest, IntsOutsideTheirRangeReadAsTheNearestBoundWithAnError) {
    // The same number is read three ways, with a shared floor of 0 and different ceilings: 26
    // becomes 25 as a level with limit 25, but stays 26 as a card or a count.
    const struct {
        int stored;
        int level, card, count;
    } cases[] = {
        {7, 7, 7, 7},
        {25, 25, 25, 25},
        {26, 25, 26, 26},
        {-1, 0, 0, 0},
        {INT_MAX, 25, StoredValue::kMaxCard, INT_MAX},
        {INT_MIN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        store.SetInt("k", c.stored);
        EXPECT_EQ(StoredValue::Level("k", 25), c.level) << c.stored;
        EXPECT_EQ(StoredValue::Card("k"), c.card) << c.stored;
        EXPECT_EQ(StoredValue::Count("k"), c.count) << c.stored;
    }
    // 26 gives one error, -1 three, INT_MAX two (a count may be that large) and INT_MIN three.
    EXPECT_EQ(Errors(), 9u);
    EXPECT_EQ(StoredValue::Level("missing", 25, 3), 3);
}

TEST_F(StoredValueTest, StampsOutsideAnyClockReadAsNeverSet) {
    const struct {
        const char* text;
        std::int64_t stamp;
    } cases[] = {{"1766000000", 1766000000},
                 {"0", 0},
                 {"-1", 0},
                 {"-9223372036854775808", 0},
                 {"9223372036854775807", 0},
                 {"253402300800", 0},
                 {"abc", 0}};
    for (const auto& c : cases) {
        store.SetString("t", c.text);
        EXPECT_EQ(StoredValue::Stamp("t"), c.stamp) << c.text;
    }
    // Seven texts, five errors: the valid stamp and the plain "0" are read without complaint.
    EXPECT_EQ(Errors(), 5u);
}

TEST_F(StoredValueTest, AnEnumerationWithoutSuchAMemberReadsAsTheDefault) {
    store.SetInt("s", 2);
    EXPECT_EQ(StoredValue::Enum("s", StoredState::Doing), StoredState::Complete);
    store.SetInt("s", 9);
    EXPECT_EQ(StoredValue::Enum("s", StoredState::Doing), StoredState::Doing);
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(StoredValueTest, CountsStayAtTheLargestInt) {
    EXPECT_EQ(StoredValue::Increment(0), 1);
    // Adding 1 here would overflow a signed int, which is undefined behaviour, so the value stays
    // put.
    EXPECT_EQ(StoredValue::Increment(INT_MAX), INT_MAX);
}

}  // namespace
