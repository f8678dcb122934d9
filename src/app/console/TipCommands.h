// Console readings of tips and the tutorial.
#pragma once

class Console;
class GameHost;

// `get guide`: the tutorial step; `get tips`: the tips on screen, in the order they came out.
class TipCommands {
public:
    static void Register(Console& console, GameHost& host);
};
