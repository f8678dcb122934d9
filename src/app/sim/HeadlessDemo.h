#pragma once

#include "app/cli/AppOptions.h"

// `barnstack play` without a display: the greedy bot plays the first 30 minutes of a game
// headless without adverts and the pacing summary is printed.
int RunHeadlessDemo(const AppOptions& options);
