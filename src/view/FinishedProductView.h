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
// rolls along -z into the collector. Until just before the collector its motion is known (it
// falls under the world's gravity onto the flat chute, which then holds it up; x stays, z runs
// at -speed), so it is carried without the solver; its physics body takes it into the
// collector. Without a collector or a chute under it, the body does the drop as well.
class FinishedProductView : public engine::ComponentOf<FinishedProductView> {
public:
    static constexpr const char* kType = "FinishedProductView";
    std::string TypeName() const override { return kType; }

    // Placed at `pos`; `dir` is the side the belt's inner end faces (+1 right, -1 left).
    void Init(FactoryView* owner, engine::Vec3 pos, float dir);
    // Per-frame step: the slide off the belt, the fall, the ride along the chute, the roll in.
    void OnUpdate(float dt);
    // Stops the body and hands the object back to the pool.
    void Recycle();
    // Carried down into the chute or along it, outside the physics world.
    bool Carried() const { return phase_ == Phase::Fall || phase_ == Phase::Ride; }
    // Lying on the chute, carried along it.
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
    // Fall and Ride are carried here; Drop (without a known landing) and RollIn are the body's.
    enum class Phase { Slide, Fall, Ride, Drop, RollIn };
    void EndSlide();
    void Drop(float dt);
    // Carried from here on, falling or lying on the chute; its collider leaves the world.
    void StartCarry(Phase phase);
    void Carry(float dt);
    void Place();
    void HandOver(engine::Vec3 velocity);
    // Where the carry ends: just before the collector's trigger, or nowhere without one.
    bool HandOverZ(float& z) const;
    // The collider's radius at the object's scale.
    float Reach() const;

    Phase phase_ = Phase::Slide;
    float moveLeft_ = 0;                    // seconds of the slide off the belt still to go
    engine::Vec3 slideFrom_{}, slideBy_{};  // the slide in the parent's space
    float dropTime_ = 0;                    // seconds since gravity came on
    float restTime_ = 0;                    // seconds it has lain still since
    bool handOver_ = false;                 // a collector's trigger lies ahead, at handOverZ_
    float handOverZ_ = 0;
    // The carry in world y and z from where it began, made as local moves from there.
    float landY_ = 0;      // world y of its centre lying on the chute
    float fallSpeed_ = 0;  // world y velocity while falling
    float gravity_ = 0;    // world y acceleration
    float y0_ = 0, z0_ = 0, y_ = 0, z_ = 0;
    engine::Vec3 carryFrom_{};        // local position where the carry began
    engine::Vec3 unitY_{}, unitZ_{};  // one world unit up and along z in the parent's space
};
