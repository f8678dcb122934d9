#pragma once

#include <cstdint>

namespace engine {

// UTC time since 1970. Tests and the console can move it; the headless backend also
// lets it run with the simulated frames.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::int64_t NowMillis() const = 0;
    std::int64_t NowSeconds() const { return NowMillis() / 1000; }
    // Jumps the clock by `millis` (negative moves it back).
    virtual void Move(std::int64_t millis) = 0;
    // Called once per frame with the real length of the frame.
    virtual void OnFrame(double unscaledSeconds) = 0;
};

}  // namespace engine
