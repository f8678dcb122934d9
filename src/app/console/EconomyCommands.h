// The economy's console commands and readings.
#pragma once

class Console;
class GameHost;

class EconomyCommands {
public:
    static void Register(Console& console, GameHost& host);
};
