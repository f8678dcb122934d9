#pragma once

class Console;
class GameHost;

// The player's settings and statistics: `setting NAME VALUE`, `get setting.NAME`,
// `get stats.NAME` and `get stats.NAME.WORLD`.
class PlayerCommands {
public:
    static void Register(Console& console, GameHost& host);
};
