#pragma once

namespace engine {

// The fixed order in which per-frame handlers run. Input is polled before the clock
// advances; everything after Input sees the new frame time.
enum class FramePhase : int {
    Input = 0,  // pointer and keyboard polling
    Launch,     // the game's main tick
    Delays,     // pooled delayed calls
    Routines,   // resumable routines
    Windows,    // windows and panels
    Ads,        // advert facade
    Tweens,     // tween runner
    Physics,    // physics step and trigger contacts
    Commit,     // store writes of the frame reach the database, before anything shows them
    Draw,       // rendering (window backend only)
    Cleanup,    // objects destroyed this frame are freed
    Count
};

}  // namespace engine
