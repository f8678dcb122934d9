#pragma once

class Console;
class GameHost;

// The save file as a whole: `export`, `import TEXT`, `backups`, `restore-backup [N]`, `backup` and
// `get save.mode|backups`. Also makes every console command a save point.
class SaveCommands {
public:
    static void Register(Console& console, GameHost& host);
};
