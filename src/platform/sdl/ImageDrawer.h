#pragma once

#include <SDL.h>

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SpriteAtlas.h"

namespace engine {

class Image;
class Sprite;
struct Viewport;

// Draws interface images: plain or sprite, stretched, aspect-fitted, nine-sliced or filled
// (horizontal, vertical, radial), tinted, faded and turned by their own z angle, into the
// frame's draw list. Nothing wholly off the output is rasterised; what an opaque draw hides
// is told to the list.
class ImageDrawer {
public:
    ImageDrawer(DrawList& list, SpriteAtlas& atlas) : list_(list), atlas_(atlas) {}

    // `rect` in design pixels; `alpha` is what the alpha groups above leave.
    void Draw(const Image& image, const Rect& rect, float alpha, const Viewport& view);
    // A sprite stretched over an output rect (particles).
    void DrawSprite(const Sprite* sprite, const SDL_FRect& out, Color color);
    // A sprite over a quad of output points: lower left, lower right, upper right, upper left.
    void DrawQuad(const Sprite* sprite, const Vec2 (&corners)[4], Color color);

private:
    void DrawSliced(const Sprite& sprite, const SDL_FRect& out, float scale, Color color);
    void DrawFilled(const Image& image, const SDL_FRect& out, Color color);
    void DrawRadial(const Image& image, const SDL_FRect& out, Color color);
    // The region to draw, with the tint of this draw; null texture draws a plain rectangle.
    SpriteAtlas::Region Prepare(const Sprite* sprite, float w, float h, Color color);
    void Copy(const SpriteAtlas::Region& r, SDL_Rect src, SDL_FRect dst);
    SDL_Rect QuadCover(const SpriteAtlas::Region& r, const Vec2 (&corners)[4]) const;

    DrawList& list_;
    SpriteAtlas& atlas_;
    SDL_Color tint_{};
    float turn_ = 0;  // the image being drawn turns this many degrees clockwise about pivot_
    SDL_FPoint pivot_{};
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
