#pragma once

#include "platform/core/Vec2.h"

namespace engine {

// The primary pointer (mouse button or first finger) as the game sees it in the current
// frame. Backends refresh it once per frame in the Input phase, before anything reads it,
// so every reader of one frame agrees on the same values.
//
// Positions are screen pixels with the origin at the lower-left corner, x to the right and
// y upwards, the same frame as RectTransform::ScreenRect. A window backend whose system
// counts y downwards flips it once, when it reads the event.
class IPointerInput {
public:
    virtual ~IPointerInput() = default;

    virtual Vec2 Position() const = 0;
    // Movement since the previous frame, for drags and scroll views.
    virtual Vec2 Delta() const = 0;
    // Went down in this frame.
    virtual bool GetPointerDown() const = 0;
    // Is down in this frame (also in the frame it went down).
    virtual bool GetPointer() const = 0;
    // Went up in this frame.
    virtual bool GetPointerUp() const = 0;
    // Wheel notches turned in this frame (y up = away from the player); none by default.
    virtual Vec2 Wheel() const { return {}; }
};

}  // namespace engine
