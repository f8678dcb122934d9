/*
 * Passes text between the game and SDL's clipboard, copying it in both directions.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace engine {

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string copy = text;
    // SDL allocated the text, so SDL_free releases it once copied.
    SDL_free(text);
    return copy;
}

bool SdlClipboard::SetText(std::string_view text) {
    // A string_view need not end in a null, so a terminated copy is made.
    if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return true;
    Log::Warning(std::string("clipboard: ") + SDL_GetError());
    return false;
}

}  // namespace engine
