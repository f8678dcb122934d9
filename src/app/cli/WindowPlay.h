#pragma once

#include "app/cli/AppOptions.h"

// `barnstack play` with a display (DISPLAY or WAYLAND_DISPLAY): the game in a window. With --screenshot it
// plays --after seconds, saves the screen and quits; without a display that screen is a memory surface.
int RunPlay(const AppOptions& options);
// A display to open windows on.
bool HasDisplay();
