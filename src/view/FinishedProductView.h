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
// rolls along -z into the collector. The drop and the way into the collector are its physics
// body's; on the flat chute between them its motion is known (the chute holds it up, x stays,
// z runs at -speed), so it is carried there without the solver.
class FinishedProductView : public engine::ComponentOf<FinishedProductView> {
public:
    static constexpr const char* kType = "FinishedProductView";
    std::string TypeName() const override { return kType; }

    // Placed at `pos`; `dir` is the side the belt's inner end faces (+1 right, -1 left).
    void Init(FactoryView* owner, engine::Vec3 pos, float dir);
    // Per-frame step: the slide off the belt, the drop, the ride along the chute, the roll in.
    void OnUpdate(float dt);
    // Stops the body and hands the object back to the pool.
    void Recycle();
    // Carried along the chute outside the physics world.
    bool Riding() const { return phase_ == Phase::Ride; }

    FactoryView* factoryView = nullptr;
    engine::GameObject* eggModel = nullptr;
    engine::Body* m_rig = nullptr;
    engine::Collider* m_collider = nullptr;
    const float moveTime = 0.25f;
    bool run = false;
    const float speed = 1.75f;
    bool enabled = false;

private:
    enum class Phase { Slide, Drop, Ride, RollIn };
    void Drop(float dt);
    void Ride(float dt);
    // Where the ride ends: just before the collector's trigger, or nowhere without one.
    bool HandOverZ(float& z) const;

    Phase phase_ = Phase::Slide;
    float moveLeft_ = 0;  // seconds of the slide off the belt still to go
    engine::Vec3 slideFrom_{}, slideBy_{};  // the slide in the parent's space
    float dropTime_ = 0;  // seconds since gravity came on
    float restTime_ = 0;  // seconds it has lain still since
    bool canRide_ = false;
    float handOverZ_ = 0;
    float rideZ_ = 0;              // world z while riding
    engine::Vec3 rideStep_{};      // one unit of the ride in the parent's space
};
