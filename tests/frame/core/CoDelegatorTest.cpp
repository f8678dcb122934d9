/*
 * Checks how the coroutine runner steps its routines: the first step runs inside the Coroutine
 * call and later ones come from the frames that FrameWorld drives. The small routines at the top
 * record what they did, and when, in variables owned by the test. A test starts one, advances some
 * frames and compares the record. Those variables are passed by reference, so they must outlive
 * the routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/FrameWorld.h"
#include "frame/core/CoDelegator.h"
#include "frame/core/WaitFrame.h"
#include "frame/core/WaitRealSeconds.h"
#include "frame/core/WaitSeconds.h"
#include "platform/core/FramePhase.h"

namespace {

using Co = CoDelegator;

// Logs 0 to n-1, one number per step, then -1 in the step after the last wait. With n = 0 it never
// suspends and ends within its first step.
Routine Steps(std::vector<int>& log, int n) {
    for (int i = 0; i < n; ++i) {
        log.push_back(i);
        co_await WaitFrame{};
    }
    log.push_back(-1);
}

// Records game time when the wait ends, even when the wait itself is in real seconds.
Routine Seconds(std::vector<double>& at, engine::FrameClock& clock, float s, bool real) {
    if (real) co_await WaitRealSeconds{s};
    else co_await WaitSeconds{s};
    at.push_back(clock.Time());
}

Routine Instant(int& runs) {
    ++runs;
    co_return;
}

Routine Outer(std::vector<std::string>& log, engine::FrameClock& clock, int innerFrames) {
    log.push_back("outer start " + std::to_string(clock.FrameCount()));
    // Lives in the coroutine frame, so it survives the suspension below while the inner routine
    // writes to it by reference.
    std::vector<int> innerLog;
    RoutineHandle h = Co::Instance().Coroutine(Steps(innerLog, innerFrames));
    co_await h;
    log.push_back("outer resumed " + std::to_string(clock.FrameCount()));
}

struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Routine Forever(int& ticks, int& destroyed) {
    // Part of the coroutine frame: the loop never ends by itself, so the count goes up just when
    // the frame is destroyed from outside.
    Guard g{&destroyed};
    for (;;) {
        ++ticks;
        co_await WaitFrame{};
    }
}

Routine StopsItself(int& ticks, int& destroyed) {
    Guard g{&destroyed};
    ++ticks;
    co_await WaitFrame{};
    ++ticks;
    // The stop is asked for from inside the running step, so that step still goes on to the next
    // co_await and is not resumed after it.
    Co::Instance().StopCoroutineEx(std::string_view("self"));
    co_await WaitFrame{};
    ++ticks;  // never reached
}

// Fails in its second step, so the exception surfaces while a frame runs and not in the Coroutine
// call.
Routine Throws(int& after) {
    co_await WaitFrame{};
    throw std::runtime_error("bad table");
    ++after;
}

}  // namespace

using CoDelegatorTest = FrameWorld;

TEST_F(CoDelegatorTest, FirstStepRunsInsideCoroutineThenOncePerFrame) {
    std::vector<int> log;
    RoutineHandle h = Co::Instance().Coroutine(Steps(log, 3));
    EXPECT_EQ(log, (std::vector<int>{0}));
    EXPECT_TRUE(Co::Instance().IsRunning(h));
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    // The first of these frames logs 2; the second finds the loop finished, logs -1 and ends the
    // routine.
    Frames(2);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, -1}));
    EXPECT_FALSE(Co::Instance().IsRunning(h));
}

TEST_F(CoDelegatorTest, StartedBeforeRoutinesPhaseStillWaitsAFullFrame) {
    std::vector<int> log;
    loop.Add(engine::FramePhase::Launch, [&] {
        // Starts the routine from inside frame 1. That frame must end with 0 alone in the log, so
        // a routine is not stepped twice in the frame that started it.
        if (clock.FrameCount() == 1) Co::Instance().Coroutine(Steps(log, 1));
    });
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{0}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{0, -1}));
}

TEST_F(CoDelegatorTest, GameSecondsFollowTimeScaleRealSecondsDoNot) {
    std::vector<double> game, real;
    // Each 0.25 s frame now adds 0.125 s of game time. The real wait ends on frame 4 (4 x 0.25)
    // and the game wait on frame 8 (8 x 0.125); both steps are exact in binary, so the sums reach
    // 1.0 without rounding.
    clock.SetTimeScale(0.5f);
    Co::Instance().Coroutine(Seconds(game, clock, 1.0f, false));
    Co::Instance().Coroutine(Seconds(real, clock, 1.0f, true));
    Frames(3, 0.25f);
    EXPECT_TRUE(real.empty());
    Frames(1, 0.25f);  // 1 s real, 0.5 s game
    EXPECT_EQ(real.size(), 1u);
    EXPECT_TRUE(game.empty());
    Frames(4, 0.25f);
    ASSERT_EQ(game.size(), 1u);
    EXPECT_DOUBLE_EQ(game[0], 1.0);
}

TEST_F(CoDelegatorTest, ZeroSecondsWaitsOneFrame) {
    std::vector<double> at;
    Co::Instance().Coroutine(Seconds(at, clock, 0, false));
    EXPECT_TRUE(at.empty());
    Frames(1);
    EXPECT_EQ(at.size(), 1u);
}

TEST_F(CoDelegatorTest, AwaiterResumesOnFrameAfterAwaitedEnds) {
    // Inner ends within its first step (frame 0): outer resumes on frame 1.
    // Inner of 2 frames ends on frame 2: outer resumes on frame 3, whatever the list order.
    for (int innerFrames : {0, 2}) {
        std::vector<std::string> log;
        Co::Instance().Coroutine(Outer(log, clock, innerFrames));
        // The clock runs on between the two passes. The second starts at frame 2, its inner
        // routine ends on frame 4 and the outer one resumes on frame 5.
        std::int64_t start = clock.FrameCount();
        Frames(innerFrames + 2);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1], "outer resumed " + std::to_string(start + innerFrames + 1)) << innerFrames;
    }
}

TEST_F(CoDelegatorTest, ChainOfRoutinesTakesOneFrameEach) {
    // The table loader's pattern: each awaited routine finishes in its first step.
    std::vector<std::int64_t> frames;
    int runs = 0;
    // The captures belong to the closure and not to the coroutine frame, so chain has to stay a
    // named local that outlives the routine.
    auto chain = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await Co::Instance().Coroutine(Instant(runs));
            frames.push_back(clock.FrameCount());
        }
    };
    Co::Instance().Coroutine(chain());
    // Each await costs a frame although Instant has already finished, so the resumes fall on
    // frames 1, 2 and 3. The two spare frames show that nothing more is recorded.
    Frames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(CoDelegatorTest, StopByHandleNameAndRoutineFreesTheFrame) {
    int ticks[3] = {}, destroyed[3] = {};
    RoutineHandle byHandle = Co::Instance().Coroutine(Forever(ticks[0], destroyed[0]));
    Co::Instance().Coroutine(Forever(ticks[1], destroyed[1]), "spin");
    Routine kept = Forever(ticks[2], destroyed[2]);
    RoutineHandle third = kept.GetHandle();
    Co::Instance().Coroutine(std::move(kept));
    Frames(1);
    Co::Instance().StopCoroutineEx(byHandle);
    Co::Instance().StopCoroutineEx(std::string_view("spin"));
    // Relies on a moved-from Routine still identifying the routine it started.
    Co::Instance().StopCoroutineEx(kept);
    Frames(2);
    for (int i = 0; i < 3; ++i) {
        // One tick comes from the start and one from the single frame before the stops; the two
        // later frames add none.
        EXPECT_EQ(ticks[i], 2) << i;
        EXPECT_EQ(destroyed[i], 1) << i;
    }
    EXPECT_FALSE(Co::Instance().IsRunning(third));
    Co::Instance().StopCoroutineEx(byHandle);  // stopping twice is harmless
    Co::Instance().StopCoroutineEx(std::string_view("unknown"));
}

TEST_F(CoDelegatorTest, RoutineMayStopItself) {
    int ticks = 0, destroyed = 0;
    Co::Instance().Coroutine(StopsItself(ticks, destroyed), "self");
    Frames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CoDelegatorTest, EmptyRoutineAndThrowingRoutineDoNotStopTheGame) {
    Routine empty;
    EXPECT_FALSE(Co::Instance().Coroutine(std::move(empty)).Valid());
    int after = 0;
    RoutineHandle h = Co::Instance().Coroutine(Throws(after));
    // The throw happens in the first of these frames; the second shows that the loop still runs
    // afterwards.
    Frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(Co::Instance().IsRunning(h));
}

TEST_F(CoDelegatorTest, ResetFreesRunningRoutines) {
    int ticks = 0, destroyed = 0;
    Co::Instance().Coroutine(Forever(ticks, destroyed));
    SingletonRegistry::ResetAll();
    EXPECT_EQ(destroyed, 1);
    // The routine was freed while suspended, so this frame must not step it again; the single tick
    // dates from the Coroutine call.
    Frames(1);
    EXPECT_EQ(ticks, 1);
}
