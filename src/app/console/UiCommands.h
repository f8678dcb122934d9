// Console commands of the interface: taps on controls and screen points, texts, visibility,
// the open windows, and the offline window's buttons.
#pragma once

class Console;
class GameHost;

class UiCommands {
public:
    static void Register(Console& console, GameHost& host);
};
