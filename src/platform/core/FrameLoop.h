#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/FramePhase.h"

namespace engine {

class FrameClock;
class IWallClock;

// Runs one frame: the Input handlers, then the clock advance, then every other phase in
// the order of FramePhase. Inside a phase handlers run in the order they were added.
// A handler added during a frame first runs on the next frame; a removed one never again.
class FrameLoop {
public:
    using Handler = std::function<void()>;

    FrameLoop(FrameClock& clock, IWallClock& wallClock) : clock_(clock), wallClock_(wallClock) {}

    int Add(FramePhase phase, Handler handler);
    void Remove(int id);
    void RunFrame(float unscaledDelta);

private:
    struct Entry {
        int id;
        Handler handler;
        bool removed = false;
    };
    void RunPhase(FramePhase phase);
    void Prune();

    FrameClock& clock_;
    IWallClock& wallClock_;
    std::array<std::vector<Entry>, static_cast<int>(FramePhase::Count)> phases_;
    std::vector<std::pair<FramePhase, Entry>> pending_;
    int nextId_ = 1;
    bool running_ = false;
};

}  // namespace engine
