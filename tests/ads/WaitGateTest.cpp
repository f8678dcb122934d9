/*
 * Checks the timers that hold back advert requests and log events. Each gate is closed by adding
 * time and opened by passing frame time to Update, or at once by RemoveFailTime.
 */
#include <gtest/gtest.h>

#include "ads/WaitLogEvent.h"
#include "ads/WaitRequest.h"

TEST(WaitRequestTest, FailuresInARowBackOffThenALoadResets) {
    WaitRequest gate(RequestType::Reward);
    // The first failure adds no wait, then the wait doubles from 1, making 0 + 1 + 2 + 4 + 8 = 15
    // in total.
    const float added[] = {0, 1, 2, 4, 8};
    for (float expected : added) {
        float before = gate.waitTime;
        gate.AddFailTime();
        EXPECT_FLOAT_EQ(gate.waitTime - before, expected);
    }
    EXPECT_EQ(gate.RequestCount, 5);
    EXPECT_FALSE(gate.IsReadyRequest());
    gate.RemoveFailTime();
    EXPECT_EQ(gate.RequestCount, 0);
    EXPECT_TRUE(gate.IsReadyRequest());
}

TEST(WaitRequestTest, RequestDelayRunsOutWithFrameTime) {
    WaitRequest gate(RequestType::Inter);
    gate.AddDelayTime();
    // 0.6 leaves the gate closed and 0.4 more opens it, so the delay is at most 1 second.
    gate.Update(0.6f);
    EXPECT_FALSE(gate.IsReadyRequest());
    gate.Update(0.4f);
    EXPECT_TRUE(gate.IsReadyRequest());
}

TEST(WaitLogEventTest, ThrottlesForFiveSeconds) {
    WaitLogEvent log(RequestType::Inter);
    EXPECT_TRUE(log.IsReadyLogEvent());
    log.AddDelayTime();
    log.Update(4.9f);
    EXPECT_FALSE(log.IsReadyLogEvent());
    log.Update(0.1f);
    EXPECT_TRUE(log.IsReadyLogEvent());
}
