// Console commands and readings of missions and achievements.
#pragma once

class Console;
class GameHost;

class MissionCommands {
public:
    static void Register(Console& console, GameHost& host);
};
