/*
 * Prepares one console run: the script is opened, the host made and checked for a save in use, an
 * optional window opened, the commands registered, the game booted, and then lines are read until
 * the input ends or a command quits. Errors found on the way go to stderr, which keeps stdout for
 * the answers.
 */
#include "app/console/ConsoleApp.h"

#include <fstream>
#include <iostream>

#include "app/console/Console.h"
#include "app/console/GameCommands.h"
#include "app/host/GameHost.h"
#include "app/console/WindowCommands.h"
#include "app/cli/WindowPlay.h"
#include "platform/sdl/SdlPlatform.h"

void RegisterAllCommands(Console& console, GameHost& host) {
    RegisterGameCommands(console, host);
    WindowCommands::Register(console, host);
}

int RunConsole(const AppOptions& options) {
    std::ifstream file;
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) {
            std::cerr << "error: cannot read script " << options.script << "\n";
            return 2;
        }
    }
    // Declared before the console because registered commands hold references to the host; the
    // console is then destroyed first.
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
        // A window that fails to open does not end the run.
        if (!host.OpenWindow(sdl)) std::cerr << "error: no window; the console runs headless\n";
    }
    Console console;
    console.SetStrict(options.strict);
    RegisterAllCommands(console, host);
    host.Boot();
    return console.Run(options.script.empty() ? std::cin : file, std::cout);
}
