#pragma once

#include "frame/core/EnumNames.h"

// Build state of a floor.
enum class FloorState : int {
    Lock = 0,             // not built
    Unlock = 1,           // built, producing
    WaitCutDown = 2,      // unlock paid, countdown running
    CompleteCutDown = 3,  // the unlock button view tests for it; nothing enters it
};
BS_ENUM_NAMES(FloorState, Lock, Unlock, WaitCutDown, CompleteCutDown);
