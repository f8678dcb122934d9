#pragma once

#include <SDL.h>

#include "platform/audio/IRatingPrompt.h"

namespace engine {

// On a desktop the store-review call becomes a small native message box over the window.
// Scripted runs (tests, screenshots) pass `interactive` false: the call is only logged, since
// a box would wait for a click nobody gives.
class SdlRatingPrompt : public IRatingPrompt {
public:
    SdlRatingPrompt(SDL_Window* window, bool interactive) : window_(window), interactive_(interactive) {}
    void CallStatic(std::string_view nativeClass, std::string_view method) override;

private:
    SDL_Window* window_;
    bool interactive_;
};

}  // namespace engine
