/*
 * Runs tweens through the shared fixture and checks the values, callbacks and handle states they
 * leave behind. A tween is made by a creator on the runner, set up through chained calls on its
 * handle, and then moved on by frames of a quarter second, so four frames make one second. Most
 * cases drive a plain float member, while the last ones drive scene objects. Quarter steps are
 * exact in binary, which lets many checks compare at float precision.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

class TweenRunnerTest : public TweenFixture {
protected:
    TweenHandle Float(float end, float duration) {
        // The getter supplies the start value and the setter receives each new one. Both lambdas
        // capture the fixture, so they stay valid for the whole test body.
        return tweens.DoFloat([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    float value = 0;
};

// Expected values at a quarter, half and three quarters of a one-second tween from 0 to 1.
struct EaseRow {
    Ease ease;
    float at25, at50, at75;
};

TEST_F(TweenRunnerTest, EasesAtQuarterTimes) {
    const EaseRow rows[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
        {Ease::OutBack, 0.8174f, 1.0877f, 1.0641f},
    };
    for (const EaseRow& row : rows) {
        // Names the ease in a failure message, since the rows share the same check lines.
        SCOPED_TRACE(static_cast<int>(row.ease));
        // Must be reset before the next tween, because the previous row left it at 1 and the tween
        // starts from what it reads.
        value = 0;
        Float(1, 1).SetEase(row.ease);
        Frames(1);
        // The tolerance is needed for OutBack, whose figures are rounded to four decimals. That
        // row also passes its end: 1.0877 at half time, then back down to 1.
        EXPECT_NEAR(value, row.at25, 1e-3f);
        Frames(1);
        EXPECT_NEAR(value, row.at50, 1e-3f);
        Frames(1);
        EXPECT_NEAR(value, row.at75, 1e-3f);
        Frames(1);
        EXPECT_FLOAT_EQ(value, 1);
    }
}

TEST_F(TweenRunnerTest, DefaultEaseIsOutQuad) {
    Float(1, 1);
    Frames(2);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where Linear would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenRunnerTest, DelayWaitsAndStartValueIsReadWhenItEnds) {
    TweenHandle h = Float(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FALSE(h.IsPlaying());
    value = 4;  // changed during the delay: the tween starts from here
    // The second frame reaches 0.5 s and uses up the delay exactly, so the tween counts as playing
    // but has not moved from 4 yet.
    Frames(1);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_TRUE(h.IsPlaying());
    Frames(2);
    // Half of the way from 4 to 10. A start value read at creation would have given 5.
    EXPECT_FLOAT_EQ(value, 7);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenRunnerTest, RestartLoopsRunFromTheStartEachTime) {
    int steps = 0, done = 0;
    // The step callback also runs for the last loop, so three loops give three steps and one
    // completion. The value then rests at 1 and does not jump back to 0.
    Float(1, 1).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++done;
    });
    Frames(5);  // 1.25 s: second loop, a quarter in
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(steps, 1);
    Frames(7);  // 3 s
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(done, 1);
    Frames(4);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenRunnerTest, YoyoRunsBackOnOddLoopsAndEndsAtStartAfterTwo) {
    int done = 0;
    Float(1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
    Frames(5);
    // At 1.25 s the second loop is a quarter in and runs from 1 down to 0, hence 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenRunnerTest, LongFrameCarriesOverIntoLaterLoops) {
    int steps = 0;
    Float(1, 1).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; });
    // One frame of 2.5 s covers two whole loops and half of the third. The step callback runs once
    // for each finished loop, even within a single frame.
    loop.RunFrame(2.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenRunnerTest, InfiniteLoopsNeverComplete) {
    int steps = 0, done = 0;
    TweenHandle h =
        Float(1, 1).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++done;
        });
    Frames(42);  // 10.5 s
    EXPECT_TRUE(h.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenRunnerTest, UnscaledTimeRunsWhileTimeScaleIsZero) {
    float scaled = 0;
    bool unscaledDone = false;
    Float(1, 1).SetEase(Ease::Linear).SetUnscaledTime().OnComplete([&] { unscaledDone = true; });
    tweens.DoFloat([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    // Affects both tweens from here on, but the one set to unscaled time keeps moving by real
    // frame time.
    clock.SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0);
    Frames(2);
    EXPECT_TRUE(unscaledDone);
    EXPECT_FLOAT_EQ(scaled, 0);
    clock.SetTimeScale(1);
    Frames(2);
    // The scaled tween was held, not dropped: its first half second begins only once the scale is
    // back at 1.
    EXPECT_FLOAT_EQ(scaled, 0.5f);
}

TEST_F(TweenRunnerTest, KillBeforeCompletionKeepsValueAndSkipsCallback) {
    bool done = false;
    TweenHandle h = Float(1, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Frames(2);
    h.Kill();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    h.Kill(true);  // a handle of an ended tween is harmless
    EXPECT_FALSE(done);
}

TEST_F(TweenRunnerTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    int done = 0;
    TweenHandle h = Float(8, 1).SetDelay(5).OnComplete([&] { ++done; });
    // Still inside the five-second delay, so the tween has not written any value when it is
    // killed.
    Frames(1);
    h.Kill(true);
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_EQ(done, 1);
    // 7.5 s is longer than delay and duration together (6 s), so a tween still running would have
    // called back a second time.
    Frames(30);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenRunnerTest, CompletionSeesFinalValueAndMayStartAndKillTweens) {
    std::vector<std::string> order;
    float other = 0, next = 0;
    // Declared ahead of the tween because its callback captures it by reference. It is assigned
    // once the chain returns, well before the first frame can run the callback.
    TweenHandle self;
    TweenHandle victim =
        tweens.DoFloat([&] { return other; }, [&](float v) { other = v; }, 1, 10).OnComplete([&] {
            order.push_back("victim");
        });
    self =
        Float(1, 1).OnStepComplete([&] { order.push_back("step " + std::to_string(value)); }).OnComplete([&] {
            order.push_back("done " + std::to_string(value));
            self.Kill(true);  // its own: already over, nothing happens
            victim.Kill();
            tweens.DoFloat([&] { return next; }, [&](float v) { next = v; }, 1, 0.5f).SetEase(Ease::Linear);
        });
    Frames(4);
    // The step callback comes before the completion, and both already see the final value. The
    // victim is killed without completing, so it adds no entry.
    EXPECT_EQ(order, (std::vector<std::string>{"step 1.000000", "done 1.000000"}));
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(next, 0);  // made during the tick: moves from the next frame on
    Frames(1);
    EXPECT_FLOAT_EQ(next, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(next, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, StepCallbackKillingItsOwnEndlessTweenStopsIt) {
    int steps = 0;
    TweenHandle h;
    // The duration equals one frame, so each frame finishes a loop. The kill in the third step
    // must hold for the remaining seven frames.
    h = Float(1, 0.25f).SetLoops(-1).OnStepComplete([&] {
        if (++steps == 3) h.Kill();
    });
    Frames(10);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenRunnerTest, HandleOfAnEndedTweenLeavesItsReuseAlone) {
    TweenHandle old = Float(1, 0.25f);
    Frames(2);
    int done = 0;
    float other = 0;
    TweenHandle fresh = tweens.DoFloat([&] { return other; }, [&](float v) { other = v; }, 1, 1)
                            .SetEase(Ease::Linear)
                            .OnComplete([&] { ++done; });
    // Each of these calls would show if it reached the new tween: the delay would keep it from
    // finishing in four frames, the callback would add 10, and the kill would end it.
    old.SetDelay(5).OnComplete([&] { done += 10; });
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenRunnerTest, ZeroDurationCompletesOnFirstFrame) {
    bool done = false;
    Float(5, 0).OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(done);
}

TEST_F(TweenRunnerTest, DestroyedTargetStopsQuietly) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    bool done = false;
    tweens.DoMove(a, {4, 0, 0}, 1).OnComplete([&] { done = true; });
    // A plain float tween knows no object by itself; the link ties its life to b.
    tweens.DoFloat([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetLink(b).OnComplete([&] {
        done = true;
    });
    Frames(1);
    scene.DestroyImmediate(a);
    // The two objects go by different routes, DestroyImmediate and Destroy. Both tweens must end
    // without calling back, although the eight frames outlast their one second.
    scene.Destroy(b);
    Frames(8);
    EXPECT_FALSE(done);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, NullTargetGivesAnInactiveHandle) {
    // The chained setters must accept an inactive handle, so callers need no check of the target
    // first.
    TweenHandle h = tweens.DoScale(nullptr, 2.f, 1).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, KillTweensOfStopsOnlyThatObject) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    tweens.DoMove(a, {1, 0, 0}, 1);
    tweens.DoScale(a, 2.f, 1);
    TweenHandle keep = tweens.DoMove(b, {1, 0, 0}, 1);
    // Returns how many tweens were stopped. Passing true completes them first, so both end values
    // are in place without a frame having run.
    EXPECT_EQ(tweens.KillTweensOf(a, true), 2);
    ExpectNear(a->Position(), {1, 0, 0});
    ExpectNear(a->LocalScale(), {2, 2, 2});
    EXPECT_TRUE(keep.IsActive());
}

TEST_F(TweenRunnerTest, TransformCreatorsDriveTheirValue) {
    GameObject* parent = scene.CreateObject("p");
    parent->SetLocalPosition({10, 0, 0});
    GameObject* go = scene.CreateObject("go", parent);
    go->SetLocalPosition({0, 2, 3});
    tweens.DoLocalMoveX(go, 4, 1).SetEase(Ease::Linear);
    tweens.DoScale(go, Vec3{2, 3, 4}, 1).SetEase(Ease::Linear);
    // Relative: the angle is added to the start. Half of 1080 is 540, so the angles are not
    // wrapped into one turn.
    tweens.DoRotate(go, {0, 0, 1080}, 1).SetEase(Ease::Linear).SetRelative();
    Frames(2);
    // Only x is driven; y and z keep what was set before.
    ExpectNear(go->LocalPosition(), {2, 2, 3});
    ExpectNear(go->LocalScale(), {1.5f, 2, 2.5f});
    ExpectNear(go->LocalEulerAngles(), {0, 0, 540});
    // Lets the local move finish first, so that two tweens do not write the position at once.
    Frames(2);
    tweens.DoMove(go, {0, 0, 0}, 1);
    Frames(4);
    ExpectNear(go->Position(), {0, 0, 0});
    // The parent stands at x = 10, so reaching the world origin takes a local x of -10.
    ExpectNear(go->LocalPosition(), {-10, 0, 0});
    tweens.DoLocalMove(go, {1, 1, 1}, 1);
    Frames(4);
    ExpectNear(go->LocalPosition(), {1, 1, 1});
}

}  // namespace
