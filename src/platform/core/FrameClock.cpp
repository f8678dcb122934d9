#include "platform/core/FrameClock.h"

namespace engine {

void FrameClock::BeginFrame(float unscaledDelta) {
    if (!(unscaledDelta > 0)) unscaledDelta = 0;  // also NaN: a timer must never swallow it
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
