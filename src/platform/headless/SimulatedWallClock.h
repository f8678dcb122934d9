#pragma once

#include "platform/core/IWallClock.h"

namespace engine {

// A wall clock that advances only with simulated frames and explicit moves, so headless
// runs and tests are repeatable.
class SimulatedWallClock : public IWallClock {
public:
    explicit SimulatedWallClock(std::int64_t startMillis) : nowMicros_(startMillis * 1000) {}
    std::int64_t NowMillis() const override { return nowMicros_ / 1000; }
    void Move(std::int64_t millis) override { nowMicros_ += millis * 1000; }
    void OnFrame(double unscaledSeconds) override;

private:
    std::int64_t nowMicros_;
};

}  // namespace engine
