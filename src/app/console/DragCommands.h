#pragma once

class Console;
class GameHost;

// The merge drag as a finger plays it: `drag FROM TO` through the scripted pointer.
class DragCommands {
public:
    static void Register(Console& console, GameHost& host);
};
