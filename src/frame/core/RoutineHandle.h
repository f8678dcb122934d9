#pragma once

#include <cstdint>

// A handle to a started routine. It is a plain id, so it may be copied, kept and asked
// about after the routine has ended (CoDelegator::IsRunning). Id 0 names no routine.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool Valid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};
