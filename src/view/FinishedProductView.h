#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

class FactoryView;

namespace engine {
class Body;
class Collider;
class GameObject;
}  // namespace engine

// A good that left its belt: it slides off the belt's inner end, drops into the chute and
// rolls along -z into the collector, moved by its physics body.
class FinishedProductView : public engine::ComponentOf<FinishedProductView> {
public:
    static constexpr const char* kType = "FinishedProductView";
    std::string TypeName() const override { return kType; }

    // Placed at `pos`; `dir` is the side the belt's inner end faces (+1 right, -1 left).
    void Init(FactoryView* owner, engine::Vec3 pos, float dir);
    // Per-frame step: the slide off the belt, then the roll.
    void OnUpdate(float dt);
    // Stops the body and hands the object back to the pool.
    void Recycle();

    FactoryView* factoryView = nullptr;
    engine::GameObject* eggModel = nullptr;
    engine::Body* m_rig = nullptr;
    engine::Collider* m_collider = nullptr;
    const float moveTime = 0.25f;
    bool run = false;
    const float speed = 1.75f;
    bool enabled = false;

private:
    float moveLeft_ = 0;  // seconds of the slide off the belt still to go
};
