/*
 * Adds the console's `screenshot FILE` command, which looks up the host's window when it is
 * called, not when it is registered, and answers with "ok" or an error line. The handler holds the
 * host by reference, so the host must outlive it.
 */
#include "app/WindowCommands.h"

#include "app/Console.h"
#include "app/GameHost.h"
#include "platform/sdl/SdlPlatform.h"

void WindowCommands::Register(Console& console, GameHost& host) {
    console.AddCommand("screenshot", "FILE", "save what the window shows as a PNG (console --window)",
                       [&host](const Console::Args& a) {
                           if (a.size() != 1) return std::string("error: usage: screenshot FILE");
                           engine::SdlPlatform* window = host.Window();
                           if (!window) return std::string("error: screenshot needs a window (console --window)");
                           return window->Screenshot(a[0]) ? std::string("ok")
                                                           : "error: cannot write " + a[0];
                       });
}
