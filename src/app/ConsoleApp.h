#pragma once

#include "app/AppOptions.h"

// `barnstack console`: the game headless, driven one command per line.
int RunConsole(const AppOptions& options);
