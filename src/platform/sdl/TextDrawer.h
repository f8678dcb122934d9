#pragma once

#include <SDL.h>

#include "platform/core/Rect.h"
#include "platform/sdl/TextCache.h"

namespace engine {

class Text;
struct Viewport;

// Draws interface texts inside their rect: aligned, wrapped at the rect's width, outlined,
// and shrunk to fit when a string would stick out of its box.
class TextDrawer {
public:
    TextDrawer(SDL_Renderer* renderer, TextCache& cache) : renderer_(renderer), cache_(cache) {}

    void Draw(const Text& text, const Rect& rect, float alpha, const Viewport& view);

private:
    SDL_Renderer* renderer_;
    TextCache& cache_;
};

}  // namespace engine
