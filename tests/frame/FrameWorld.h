/*
 * Lets a test drive time by hand: its own clock, simulated wall clock, loop and scene are
 * published through Services, and Frames then runs the loop in equal steps. On teardown the
 * singletons are reset while these objects are still published, and the earlier Services value
 * comes back after that.
 */
#pragma once

#include <gtest/gtest.h>

#include "frame/core/SingletonRegistry.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"
#include "platform/headless/SimulatedWallClock.h"

// A scene, a clock and a frame loop set into Services, torn down with every singleton.
class FrameWorld : public ::testing::Test {
protected:
    FrameWorld() {
        auto& s = engine::Services::Get();
        saved_ = s;
        s.clock = &clock;
        s.wallClock = &wall;
        s.loop = &loop;
        s.scene = &scene;
    }
    ~FrameWorld() override {
        SingletonRegistry::ResetAll();
        engine::Services::Get() = saved_;
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) loop.RunFrame(dt);
    }

    engine::FrameClock clock;
    engine::SimulatedWallClock wall{1'700'000'000'000};
    // Built from clock and wall, so both must stay declared above it.
    engine::FrameLoop loop{clock, wall};
    engine::Scene scene;

private:
    engine::Services saved_;
};
