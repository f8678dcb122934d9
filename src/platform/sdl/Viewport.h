#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace engine {

// Where the portrait design screen (1080 wide, at least 1920 tall) lies in the output: a
// window taller than 9:16 gets a taller screen (the model sees the real aspect), a wider one
// gets the 1080 x 1920 screen letterboxed between bars.
struct Viewport {
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;

    Vec2 screen{kDesignWidth, kDesignHeight};  // design pixels, y up
    float scale = 1;                           // output pixels per design pixel
    Vec2 offset{};                             // output pixels of the screen's upper-left corner

    static Viewport Fit(int outputWidth, int outputHeight);

    // Design point (y up) to output point (y down), and back.
    Vec2 ToOutput(Vec2 p) const { return {offset.x + p.x * scale, offset.y + (screen.y - p.y) * scale}; }
    Vec2 ToDesign(Vec2 out) const {
        return {(out.x - offset.x) / scale, screen.y - (out.y - offset.y) / scale};
    }
    // A design rect as an output rect: upper-left corner and size.
    Rect ToOutput(const Rect& r) const {
        Vec2 upperLeft = ToOutput(Vec2{r.min.x, r.min.y + r.size.y});
        return {upperLeft, r.size * scale};
    }
};

}  // namespace engine
