/*
 * Adds each frame's length in whole microseconds, rounded: 1/60 s adds 16667. Zero or negative
 * lengths add nothing.
 */
#include "platform/headless/SimulatedWallClock.h"

#include <cmath>

namespace engine {

void SimulatedWallClock::OnFrame(double unscaledSeconds) {
    if (unscaledSeconds > 0) nowMicros_ += static_cast<std::int64_t>(std::llround(unscaledSeconds * 1e6));
}

}  // namespace engine
