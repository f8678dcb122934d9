#pragma once

#include <string>

#include "platform/core/Vec3.h"

namespace engine {
class GameObject;
}

// Short-lived pooled effects of the world views ("Fx_EggCollect", "Fx_merge").
class ViewFx {
public:
    // Takes "Particle"/name from the pool under `parent` at `offset`, and returns it after `time` seconds.
    static void Play(const std::string& name, engine::GameObject* parent, float time, engine::Vec3 offset);
};
