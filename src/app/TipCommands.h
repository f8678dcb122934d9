// Console readings of tips and the tutorial.
#pragma once

class Console;
class GameHost;

class TipCommands {
public:
    static void Register(Console& console, GameHost& host);
};
