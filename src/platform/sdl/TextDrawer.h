#pragma once

#include <SDL.h>

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/TextCache.h"

namespace engine {

class Text;
struct Viewport;

// Draws interface texts inside their rect: aligned, wrapped at the rect's width, outlined,
// and shrunk to fit when a string would stick out of its box, into the frame's draw list. A
// text wholly off the output is not rendered.
class TextDrawer {
public:
    TextDrawer(DrawList& list, TextCache& cache) : list_(list), cache_(cache) {}

    void Draw(const Text& text, const Rect& rect, float alpha, const Viewport& view);
    // One line of `pixels` output pixels centred on an output point, outlined in dark brown
    // so it reads over any art (world labels).
    void DrawLabel(const std::string& text, Color color, float pixels, Vec2 center);

private:
    DrawList& list_;
    TextCache& cache_;
};

}  // namespace engine
