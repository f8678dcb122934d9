#pragma once

#include <string>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Image;
}

// One flying coin of a reward: it bursts out around where the reward came from, then streams
// into the balance icon and goes back to the pool. Passing the pointer over it sends it at once.
class FxCoinProxy : public engine::ComponentOf<FxCoinProxy> {
public:
    static constexpr const char* kType = "FxCoinProxy";
    static constexpr float speed = 5;  // units per second on the way to the target
    std::string TypeName() const override { return kType; }
    void Awake() override;

    void SetData(const std::string& icon);
    void Spawn(engine::Vec3 start, engine::Vec3 target, float radius, float size);
    void Collect();
    void ClearData();

    engine::Image* imgCoin = nullptr;
    engine::Vec3 spawnPos{};
    engine::Vec3 flyPos{};
    engine::Vec3 targetPos{};
    engine::TweenHandle tweener;
    bool canCollect = false;
};
