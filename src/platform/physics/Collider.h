#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/CallbackList.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace engine {

class IPhysics;
class Resources;

// A box or sphere in the physics world, in its object's local space (scaled by the object's
// world scale; a sphere takes the largest axis). Without a Body on the same object it is
// static and follows its object when that moves. A trigger takes no contacts; it reports each
// collider that starts to overlap it through `triggerEnter` (after the step, in a stable order).
// The object's layer is the collider's layer; `mask` lists the layers it collides with (two
// colliders touch only when each one's mask has the other's layer).
class Collider : public ComponentOf<Collider> {
public:
    static constexpr const char* kType = "collider";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);
    void Awake() override;
    void OnDestroy() override;

    enum class Shape : int { Box, Sphere };

    Shape shape = Shape::Box;
    Vec3 center{};
    Vec3 size = Vec3::One();  // box edges
    float radius = 0.5f;      // sphere
    bool isTrigger = false;
    int mask = LayerMask::kEverything;
    float friction = 0.5f;
    float bounciness = 0;

    // Called on a trigger with the collider that entered it.
    CallbackList<Collider&> triggerEnter;

    bool Enabled() const { return enabled_; }
    // Switched off, the collider leaves the world at the next step; on, it comes back.
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

private:
    friend class BulletPhysics;
    bool enabled_ = true;
    IPhysics* world_ = nullptr;  // the world this collider is registered with
    int serial_ = 0;             // its entry there
};

}  // namespace engine
