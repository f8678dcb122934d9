#pragma once

#include "frame/launch/LaunchSteps.h"

// The start-up list of the game in one place: which managers start, in which order, and
// what runs every frame.
class GameSetup {
public:
    static LaunchSteps Steps();
};
