#pragma once

#include <functional>

// A per-frame callback in the windows phase that stops when its owner goes. Copies start
// stopped (window prototypes are copied into live windows).
class FrameTicker {
public:
    using Tick = std::function<void(float deltaTime)>;

    FrameTicker() = default;
    FrameTicker(const FrameTicker&) {}
    FrameTicker& operator=(const FrameTicker&) = delete;
    ~FrameTicker() { Stop(); }

    // Replaces any running callback (not from inside that callback). `unscaled` ticks on real time.
    void Start(Tick tick, bool unscaled = false);
    void Stop();
    bool Running() const { return id_ != 0; }

private:
    int id_ = 0;
    Tick tick_;
    bool unscaled_ = false;
};
