/*
 * Scales the design screen to the output's width or height, whichever is tighter.
 */
#include "platform/sdl/Viewport.h"

#include <algorithm>

namespace engine {

Viewport Viewport::Fit(int outputWidth, int outputHeight) {
    Viewport v;
    float w = static_cast<float>(std::max(outputWidth, 1));
    float h = static_cast<float>(std::max(outputHeight, 1));
    if (w / h <= kDesignWidth / kDesignHeight) {
        v.scale = w / kDesignWidth;
        v.screen = {kDesignWidth, h / v.scale};
        return v;
    }
    v.scale = h / kDesignHeight;
    // For 1920 x 1080 the scale is 0.5625, the screen 607.5 wide and each bar 656.25.
    v.offset = {(w - kDesignWidth * v.scale) / 2, 0};
    return v;
}

}  // namespace engine
