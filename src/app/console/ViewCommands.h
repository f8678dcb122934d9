// The factory scene's console commands and readings.
#pragma once

class Console;
class GameHost;

class ViewCommands {
public:
    static void Register(Console& console, GameHost& host);
};
