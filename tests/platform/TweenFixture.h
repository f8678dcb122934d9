#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenRunner.h"
#include "platform/headless/SimulatedWallClock.h"

// A frame loop with a tween runner, stepped in frames of a quarter second so that the
// times under test are hit exactly.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        loop.Add(engine::FramePhase::Cleanup, [this] { scene.FlushDestroyed(); });
    }

    void Frames(int count, float step = 0.25f) {
        for (int i = 0; i < count; ++i) loop.RunFrame(step);
    }

    engine::FrameClock clock;
    engine::SimulatedWallClock wall{0};
    engine::FrameLoop loop{clock, wall};
    engine::Scene scene;
    engine::TweenRunner tweens{loop, clock};
};

inline void ExpectNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
