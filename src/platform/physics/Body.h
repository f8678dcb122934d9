#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace engine {

class Resources;

// Makes the collider on the same object move. A dynamic body is simulated (gravity,
// velocity, contacts) and writes its pose back to the object after every step; moving the
// object from code teleports it and keeps its velocity. A kinematic body follows its object
// and pushes dynamic bodies out of its way. Changes reach the world at the next step.
class Body : public ComponentOf<Body> {
public:
    static constexpr const char* kType = "body";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);
    void Awake() override;
    void OnDestroy() override;

    bool isKinematic = false;
    float mass = 1;
    bool useGravity = true;
    bool freezeRotation = false;
    float drag = 0;             // linear damping, 0..1
    float angularDrag = 0.05f;  // angular damping, 0..1

    void SetKinematic(bool kinematic) { isKinematic = kinematic; }
    void SetUseGravity(bool on) { useGravity = on; }

    // World velocity in units per second: the simulated one after each step.
    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 v);

private:
    friend class BulletPhysics;
    void Changed();

    Vec3 velocity_{};
    bool velocityDirty_ = false;
    bool destroying_ = false;
};

}  // namespace engine
