#pragma once

#include <cstdint>

#include "frame/core/SingletonRegistry.h"
#include "platform/core/FrameClock.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/core/Services.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/SimulatedWallClock.h"

// Fakes set into Services for one test; on the way out every singleton is dropped and the
// services the test found are put back. A fixture inherits it to use the fakes by name.
class TestServices {
public:
    static constexpr std::int64_t kStartMillis = 1'700'000'000'000;

    // Which fakes go in. A fixture leaves out what the code under it must not find (the
    // managers log and fall back when a service is missing).
    struct Plugs {
        bool clocks = true;
        bool store = true;
        bool analytics = true;
    };

    TestServices() : TestServices(Plugs{}) {}
    explicit TestServices(Plugs plugs) : saved_(engine::Services::Get()) {
        auto& s = engine::Services::Get();
        if (plugs.clocks) {
            s.clock = &clock;
            s.wallClock = &wall;
        }
        if (plugs.store) s.store = &store;
        if (plugs.analytics) s.analytics = &analytics;
    }
    ~TestServices() {
        SingletonRegistry::ResetAll();
        engine::Services::Get() = saved_;
    }
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    engine::FrameClock clock;
    engine::SimulatedWallClock wall{kStartMillis};
    engine::MemorySettingsStore store;
    engine::RecordingAnalytics analytics;

private:
    engine::Services saved_;
};
