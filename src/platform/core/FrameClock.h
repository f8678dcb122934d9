#pragma once

#include <cstdint>

namespace engine {

// Frame time of the running loop: scaled game time and unscaled real time.
class FrameClock {
public:
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::int64_t FrameCount() const { return frameCount_; }

    // Starts a new frame that lasted `unscaledDelta` seconds of real time.
    void BeginFrame(float unscaledDelta);

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
