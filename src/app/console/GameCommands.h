#pragma once

class Console;
class GameHost;

// Every area's commands and readings but the window's (screenshot): what a headless program
// such as the simulator drives the game with.
void RegisterGameCommands(Console& console, GameHost& host);
