#pragma once

#include <optional>

#include "platform/core/Vec2.h"

namespace engine {
class GameObject;
}

// Where an in-world control is on the screen: the centre of its rectangle on its world canvas,
// seen through the main camera.
class WorldPoint {
public:
    // None when the control is hidden, not on a world canvas, there is no camera, or the point
    // falls outside the screen.
    static std::optional<engine::Vec2> ScreenPointOf(const engine::GameObject* control);
};
