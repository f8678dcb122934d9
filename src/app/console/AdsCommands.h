// Console commands and readings of the advert facade and the offline reward window.
#pragma once

class Console;
class GameHost;

class AdsCommands {
public:
    static void Register(Console& console, GameHost& host);
};
