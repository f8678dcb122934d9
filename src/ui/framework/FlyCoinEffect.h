#pragma once

#include <string>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
}

// Coins (or diamonds) that burst out around a point and fly into the balance bar. The coin
// objects are pooled copies of a hidden template and lie on the system layer, above every
// window.
class FlyCoinEffect {
public:
    static constexpr float kScatterTime = 0.25f;
    static constexpr float kFlyTime = 0.75f;

    void SetTemplate(engine::GameObject* coin);
    // `count` coins with `icon` ("coin_02", "diamond_11") from `start` to `target`, both in
    // pixels from the screen's centre; they scatter within `radius` pixels first.
    void Spawn(engine::Vec2 start, engine::Vec2 target, int count, const std::string& icon, float radius);
    int Flying() const;

private:
    engine::GameObject* Take();

    engine::Ref<engine::GameObject> template_;
    std::vector<engine::Ref<engine::GameObject>> pool_;
};
