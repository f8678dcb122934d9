#pragma once

#include "platform/core/Vec2.h"

namespace engine {
class GameObject;
}

// Small helpers the windows share for effects and screen positions.
class UiEffects {
public:
    // Plays the particle burst on `go` (an object holding one), if any.
    static void PlayBurst(engine::GameObject* go);
    // Fires the animator trigger `name` on `go`, if it has an animator.
    static void SetTrigger(engine::GameObject* go, const char* name);
    // The centre of an interface element, in pixels from the screen's centre (the start and
    // target positions of the fly-coin effect).
    static engine::Vec2 CenterOf(const engine::GameObject* go);
};
