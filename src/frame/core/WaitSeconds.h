#pragma once

#include "frame/core/Routine.h"

// co_await WaitSeconds{s}: resume on the first later frame at which s seconds of game
// (scaled) time have passed. Zero or less waits one frame.
struct WaitSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
