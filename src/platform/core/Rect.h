#pragma once

#include "platform/core/Vec2.h"

namespace engine {

// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    friend bool operator==(Rect a, Rect b) = default;
};

}  // namespace engine
