#pragma once

class Console;
class GameHost;

// Commands and readings of a console run with `--window`: `screenshot FILE`, `get render.*`.
class WindowCommands {
public:
    static void Register(Console& console, GameHost& host);
};
