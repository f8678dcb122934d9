#pragma once

#include "frame/core/Routine.h"
#include "frame/core/RoutineHandle.h"

// co_await handle: resume on the frame after the awaited routine has ended (or has been
// stopped). A handle that names no running routine resumes on the next frame.
struct RoutineAwaiter {
    RoutineHandle routine;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline RoutineAwaiter operator co_await(RoutineHandle handle) { return RoutineAwaiter{handle}; }
