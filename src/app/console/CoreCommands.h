#pragma once

class Console;
class GameHost;

// Console commands for time, life cycle, the store, the log, windows and number texts.
class CoreCommands {
public:
    static void Register(Console& console, GameHost& host);
};
