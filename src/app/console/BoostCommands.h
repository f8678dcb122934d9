// Console commands and readings of the boosts, spin wheel, sign-in and flying rewards.
#pragma once

class Console;
class GameHost;

class BoostCommands {
public:
    static void Register(Console& console, GameHost& host);
};
