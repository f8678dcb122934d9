#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace engine {

class GameObject;

// Clips the drawing and the hit test of its object's children to the object's rect (scroll
// areas, bars that fill inside a frame). Nested masks clip to the overlap of their rects.
class RectMask final : public ComponentOf<RectMask> {
public:
    static constexpr const char* kType = "rectMask";
    std::string TypeName() const override { return kType; }

    // True when `object` carries a mask whose rect leaves `point` outside.
    static bool Clips(const GameObject& object, Vec2 point, Vec2 screen);
};

}  // namespace engine
