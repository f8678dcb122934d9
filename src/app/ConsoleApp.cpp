/*
 * Runs the game from text commands, taken from a script file or standard input. RunConsole checks
 * the script, builds the host, optionally opens a window, registers the commands, boots the game
 * and then hands control to the console loop. The exit status is 2 for an unreadable script, 1 for
 * a save already in use, and otherwise whatever the loop returns.
 */
#include "app/ConsoleApp.h"

#include <fstream>
#include <iostream>

#include "app/Console.h"
#include "app/CoreCommands.h"
#include "app/EconomyCommands.h"
#include "app/FloorCommands.h"
#include "app/AdsCommands.h"
#include "app/BoostCommands.h"
#include "app/MissionCommands.h"
#include "app/PlayerCommands.h"
#include "app/ResearchCommands.h"
#include "app/SaveCommands.h"
#include "app/TipCommands.h"
#include "app/UiCommands.h"
#include "app/ViewCommands.h"
#include "app/DragCommands.h"
#include "app/GameHost.h"
#include "app/WindowCommands.h"
#include "app/WindowPlay.h"
#include "platform/sdl/SdlPlatform.h"

void RegisterAllCommands(Console& console, GameHost& host) {
    CoreCommands::Register(console, host);
    EconomyCommands::Register(console, host);
    FloorCommands::Register(console, host);
    AdsCommands::Register(console, host);
    BoostCommands::Register(console, host);
    MissionCommands::Register(console, host);
    ResearchCommands::Register(console, host);
    TipCommands::Register(console, host);
    ViewCommands::Register(console, host);
    DragCommands::Register(console, host);
    PlayerCommands::Register(console, host);
    UiCommands::Register(console, host);
    WindowCommands::Register(console, host);
    SaveCommands::Register(console, host);
}

int RunConsole(const AppOptions& options) {
    std::ifstream file;
    if (!options.script.empty()) {
        file.open(options.script);
        // Tested before the host is built, so a wrong script path ends the run without touching
        // the save.
        if (!file) {
            std::cerr << "error: cannot read script " << options.script << "\n";
            return 2;
        }
    }
    GameHost host(options);
    if (std::string inUse = host.SaveInUse(); !inUse.empty()) {
        std::cerr << "error: " << inUse << "\n";
        return 1;
    }
    if (options.window) {
        engine::SdlOptions sdl;
        sdl.window = HasDisplay();
        sdl.interactive = false;
        sdl.audio = false;
        sdl.width = options.width;
        sdl.height = options.height;
        // A failed window is reported but does not end the run.
        if (!host.OpenWindow(sdl)) std::cerr << "error: no window; the console runs headless\n";
    }
    // Declared after the host so that it is destroyed first; its commands hold state that refers
    // to the host.
    Console console;
    console.SetStrict(options.strict);
    // Must come before Boot, because registering the advert commands adds a boot hook that would
    // otherwise miss the first boot.
    RegisterAllCommands(console, host);
    host.Boot();
    return console.Run(options.script.empty() ? std::cin : file, std::cout);
}
