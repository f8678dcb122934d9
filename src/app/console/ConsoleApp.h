#pragma once

#include "app/cli/AppOptions.h"

class Console;
class GameHost;

// `barnstack console`: the game headless, driven one command per line.
int RunConsole(const AppOptions& options);
// Every area's commands and readings, the window's included.
void RegisterAllCommands(Console& console, GameHost& host);
