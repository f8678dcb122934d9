// Console commands and readings of research, CEOs, the shop and tasks.
#pragma once

class Console;
class GameHost;

class ResearchCommands {
public:
    static void Register(Console& console, GameHost& host);
};
