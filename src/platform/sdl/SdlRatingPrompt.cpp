/*
 * Logs the store-review call and, in interactive runs with a window, asks the player through a
 * modal box whose answer goes to the log and nowhere else.
 */
#include "platform/sdl/SdlRatingPrompt.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {

void SdlRatingPrompt::CallStatic(std::string_view nativeClass, std::string_view method) {
    Log::Info("Rating prompt: " + std::string(nativeClass) + "." + std::string(method));
    if (!interactive_ || !window_) return;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Later"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Rate Barnstack"},
    };
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                           window_,
                           "Enjoying Barnstack?",
                           "If you like the farm, a rating helps a lot. Thank you!",
                           2,
                           buttons,
                           nullptr};
    // Stays -1 when the box closes without a button being pressed; everything but 1 is logged as
    // later.
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) Log::Warning(std::string("Rating prompt: ") + SDL_GetError());
    else Log::Info(chosen == 1 ? "Rating prompt: rate" : "Rating prompt: later");
}

}  // namespace engine
