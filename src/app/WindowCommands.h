#pragma once

class Console;
class GameHost;

// Commands of a console run with `--window`: `screenshot FILE`.
class WindowCommands {
public:
    static void Register(Console& console, GameHost& host);
};
