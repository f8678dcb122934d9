#pragma once

#include "frame/core/Routine.h"

// co_await WaitRealSeconds{s}: as WaitSeconds, in real (unscaled) time.
struct WaitRealSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
