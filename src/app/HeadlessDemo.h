#pragma once

#include "app/AppOptions.h"

// Plays the start of a game without a window and prints what happens.
int RunHeadlessDemo(const AppOptions& options);
