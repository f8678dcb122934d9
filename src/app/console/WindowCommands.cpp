/*
 * Registers a screenshot command and a set of render readings. Both look up the host's window when
 * they run, not at registration, so a window opened later is still found; the host must outlive
 * the handlers.
 */
#include "app/console/WindowCommands.h"

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "platform/sdl/SdlPlatform.h"

void WindowCommands::Register(Console& console, GameHost& host) {
    console.AddCommand("screenshot", "FILE", "save what the window shows as a PNG (console --window)",
                       [&host](const Console::Args& a) {
                           if (a.size() != 1) return std::string("error: usage: screenshot FILE");
                           engine::SdlPlatform* window = host.Window();
                           // A picture cannot be made without a window, so this is an error,
                           // unlike the readings below.
                           if (!window)
                               return std::string("error: screenshot needs a window (console --window)");
                           return window->Screenshot(a[0]) ? std::string("ok")
                                                           : "error: cannot write " + a[0];
                       });
    console.AddQuery("render", ".presented|coverage|missingglyphs",
                     "frames presented since the start; pixels painted over the window's in the last one; "
                     "characters drawn that no font has",
                     [&host](const std::string& rest) -> std::optional<std::string> {
                         // A headless run has no window, and the three known readings then answer
                         // 0 instead of failing. An unknown word gives nullopt with or without a
                         // window.
                         const engine::SdlPlatform* window = host.Window();
                         if (rest == "presented") return std::to_string(window ? window->Presented() : 0);
                         if (rest == "coverage")
                             return ConsoleFormat::Number(window ? window->Coverage() : 0);
                         if (rest == "missingglyphs")
                             return std::to_string(window ? window->MissingGlyphs() : 0);
                         return std::nullopt;
                     });
}
