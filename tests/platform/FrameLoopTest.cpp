/*
 * Checks that the frame loop runs its callbacks by phase and that the frame clock turns frame
 * times into scaled and unscaled time. The loop tests give it a simulated wall clock, so a frame
 * of 0.5 s moves time by exactly that and nothing waits.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/headless/SimulatedWallClock.h"

using namespace engine;

TEST(FrameLoop, RunsPhasesInOrderAfterAdvancingTheClock) {
    FrameClock clock;
    SimulatedWallClock wall(1000);
    FrameLoop loop(clock, wall);
    std::string order;
    // Added in another order than they run, so the result shows the order of phases and not of
    // registration.
    loop.Add(FramePhase::Tweens, [&] { order += "T"; });
    loop.Add(FramePhase::Launch, [&] { order += "L" + std::to_string(clock.FrameCount()); });
    loop.Add(FramePhase::Input, [&] { order += "I" + std::to_string(clock.FrameCount()); });
    loop.Add(FramePhase::Routines, [&] { order += "R"; });
    loop.RunFrame(0.5f);
    // Input still sees frame count 0 and Launch sees 1: the clock moves on between these two
    // phases.
    EXPECT_EQ(order, "I0L1RT");
    EXPECT_EQ(wall.NowMillis(), 1500);
}

TEST(FrameLoop, AddedDuringFrameRunsNextFrameRemovedNeverAgain) {
    FrameClock clock;
    SimulatedWallClock wall(0);
    FrameLoop loop(clock, wall);
    int late = 0, self = 0;
    int selfId = 0;
    // `selfId` is captured by reference, because its value is known only after Add has returned.
    selfId = loop.Add(FramePhase::Launch, [&] {
        ++self;
        loop.Remove(selfId);
        loop.Add(FramePhase::Delays, [&] { ++late; });
    });
    loop.RunFrame(0.1f);
    EXPECT_EQ(late, 0);
    loop.RunFrame(0.1f);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 1);
}

TEST(FrameClock, TimeScaleAffectsOnlyScaledTime) {
    FrameClock clock;
    clock.SetTimeScale(0);
    clock.BeginFrame(0.25f);
    EXPECT_EQ(clock.DeltaTime(), 0);
    // 0.25 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(clock.UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 0.25);
    EXPECT_DOUBLE_EQ(clock.Time(), 0);
}

// Every frame timer of the game adds the frame time: a step back or a NaN must add nothing.
TEST(FrameClock, ABackwardOrNanFrameCountsAsNoTime) {
    FrameClock clock;
    // A NaN compares false with any number, so a plain test for negative times would let it
    // through, and the summed time would stay NaN from then on.
    for (float dt : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        clock.BeginFrame(dt);
        EXPECT_EQ(clock.DeltaTime(), 0) << dt;
        EXPECT_EQ(clock.UnscaledDeltaTime(), 0) << dt;
    }
    EXPECT_DOUBLE_EQ(clock.Time(), 0);
}
