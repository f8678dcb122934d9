/*
 * Checks how scripted pointer events are spread over frames. Presses, moves and releases wait in a
 * queue until a frame runs, and one frame takes events up to and including a single change of the
 * button. The tests queue events, run frames on a loop with a simulated wall clock, then compare
 * the button state, position and delta.
 */
#include <gtest/gtest.h>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/headless/ScriptedPointerInput.h"
#include "platform/headless/SimulatedWallClock.h"

using namespace engine;

namespace {

struct PointerFrames : ::testing::Test {
    FrameClock clock;
    SimulatedWallClock wall{0};
    // Members are built in declaration order, so the clocks come before the loop and the loop
    // before the pointer. Destruction runs the other way and ends the pointer while its loop still
    // exists.
    FrameLoop loop{clock, wall};
    ScriptedPointerInput pointer{loop};

    void Frame() { loop.RunFrame(1.0f / 60); }
    void ExpectState(bool down, bool held, bool up) {
        EXPECT_EQ(pointer.GetPointerDown(), down);
        EXPECT_EQ(pointer.GetPointer(), held);
        EXPECT_EQ(pointer.GetPointerUp(), up);
    }
};

TEST_F(PointerFrames, PressAndReleaseInOneStepSpanTwoFrames) {
    pointer.Press({10, 20});
    pointer.Release({12, 22});
    ExpectState(false, false, false);  // nothing before the next Input phase
    Frame();
    ExpectState(true, true, false);
    EXPECT_EQ(pointer.Position(), (Vec2{10, 20}));
    Frame();
    ExpectState(false, false, true);
    EXPECT_EQ(pointer.Position(), (Vec2{12, 22}));
    Frame();
    ExpectState(false, false, false);
    EXPECT_FALSE(pointer.HasPending());
}

TEST_F(PointerFrames, SeenByLaterPhasesOfTheSameFrame) {
    bool seenDown = false;
    // Runs inside the frame, after the press was taken, and keeps the answer once it was true.
    loop.Add(FramePhase::Launch, [&] { seenDown = seenDown || pointer.GetPointerDown(); });
    pointer.Press({1, 1});
    Frame();
    EXPECT_TRUE(seenDown);
}

TEST_F(PointerFrames, MovesBeforeAButtonChangeJoinItsFrame) {
    pointer.Move({5, 5});
    pointer.Move({8, 9});
    pointer.Press({10, 10});
    // Comes after the button change, so it waits for the second frame.
    pointer.Move({30, 10});
    Frame();
    ExpectState(true, true, false);
    EXPECT_EQ(pointer.Position(), (Vec2{10, 10}));
    // The delta covers the whole frame, from (0, 0) to (10, 10), not just the last step from (8,
    // 9).
    EXPECT_EQ(pointer.Delta(), (Vec2{10, 10}));
    Frame();
    ExpectState(false, true, false);
    EXPECT_EQ(pointer.Position(), (Vec2{30, 10}));
    EXPECT_EQ(pointer.Delta(), (Vec2{20, 0}));
    Frame();
    EXPECT_EQ(pointer.Delta(), (Vec2{0, 0}));
}

TEST_F(PointerFrames, PressWhileHeldAndReleaseWhileUpAreMoves) {
    // The button is already up, so this uses no frame of its own and the press still lands in the
    // first one.
    pointer.Release({3, 3});
    pointer.Press({4, 4});
    Frame();
    ExpectState(true, true, false);
    pointer.Press({6, 6});
    pointer.Release({7, 7});
    Frame();
    ExpectState(false, false, true);
    EXPECT_EQ(pointer.Position(), (Vec2{7, 7}));
}

TEST(PointerLifetime, StopsPollingOnceDestroyed) {
    FrameClock clock;
    SimulatedWallClock wall{0};
    FrameLoop loop{clock, wall};
    {
        ScriptedPointerInput pointer{loop};
        pointer.Press({1, 1});
    }
    loop.RunFrame(0.1f);  // must not touch the destroyed pointer
    SUCCEED();
}

}  // namespace
