#pragma once

#include "platform/core/Vec3.h"

namespace engine {

// A half line in world space; direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
