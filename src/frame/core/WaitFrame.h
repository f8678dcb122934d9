#pragma once

#include "frame/core/Routine.h"

// co_await WaitFrame{}: resume on the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
