/*
 * Runs the game in a window or, for a screenshot, plays for a set time and saves one picture.
 * Control starts in RunPlay, which weighs the display and the options and then hands over to the
 * screenshot run, a refusal box or normal play. In both kinds of run the host opens its window
 * before it boots, and a failed window ends the run with 1.
 */
#include "app/cli/WindowPlay.h"

#include <cstdio>
#include <cstdlib>

#include "app/host/GameHost.h"
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <string>

namespace {

// A variable that is set but empty counts as not set, so DISPLAY="" alone means no display.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// With window false the same host draws offscreen and is moved on by Advance instead of by the
// window's own loop.
int Screenshot(const AppOptions& options, bool window) {
    AppOptions o = options;
    if (o.savePath.empty()) o.memoryStore = true;  // a scripted look leaves the player's save alone
    GameHost host(o);
    engine::SdlOptions sdl;
    sdl.window = window;
    sdl.interactive = false;
    sdl.audio = window;
    sdl.width = options.width;
    sdl.height = options.height;
    if (!host.OpenWindow(sdl)) return 1;
    host.Boot();
    engine::SdlPlatform& screen = *host.Window();
    // Run(0) would play without end: no time asked means the first frame.
    if (window && options.after > 0) screen.Run(options.after);
    else if (window) screen.Step();
    else host.Advance(options.after);
    // The picture is taken before the quit notice goes out, and its result decides the exit code.
    bool saved = screen.Screenshot(options.screenshot);
    host.Platform().lifecycle.NotifyQuit();
    return saved ? 0 : 1;
}

// Another game holds the save: playing it here would mix two games into one file.
int OfferToQuit(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    SDL_MessageBoxButtonData quit{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Quit"};
    std::string text = message + ".";
    SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, nullptr, "Barnstack", text.c_str(), 1, &quit, nullptr};
    int pressed = 0;
    // The pressed button is not looked at: Quit is the only one, so the answer is 1 however the
    // box ends.
    SDL_ShowMessageBox(&box, &pressed);
    return 1;
}

}  // namespace

bool HasDisplay() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

int RunPlay(const AppOptions& options) {
    bool display = !options.headless && HasDisplay();
    if (!options.screenshot.empty()) return Screenshot(options, display);
    GameHost host(options);
    if (std::string inUse = host.SaveInUse(); !inUse.empty()) return OfferToQuit(inUse);
    engine::SdlOptions sdl;
    sdl.width = options.width;
    sdl.height = options.height;
    if (!host.OpenWindow(sdl)) {
        std::fprintf(stderr, "error: no window could be opened; see the log above\n");
        return 1;
    }
    host.Boot();
    host.Window()->Run();
    return 0;
}
