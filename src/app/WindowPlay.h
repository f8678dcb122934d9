#pragma once

#include "app/AppOptions.h"

// `barnstack play`: the game in a window when a display is there (DISPLAY or
// WAYLAND_DISPLAY), else the headless demo. With --screenshot it plays --after seconds, saves
// the screen and quits; without a display that screen is a memory surface.
int RunPlay(const AppOptions& options);
// A display to open windows on.
bool HasDisplay();
