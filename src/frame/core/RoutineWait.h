#pragma once

#include <cstdint>

#include "frame/core/RoutineHandle.h"

// What a suspended routine waits for. The frame and the deadline are taken when it
// suspends; CoDelegator decides on each frame whether the wait is over.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, Routine };
    Kind kind = Kind::Frame;
    std::int64_t frame = 0;  // frame count at suspension; every wait lasts past it
    double until = 0;        // deadline in game or real seconds
    RoutineHandle routine;   // the awaited routine

    // A wait of `kind` starting now; the timed kinds end `seconds` of their time later.
    static RoutineWait Begin(Kind kind, float seconds = 0);
};
