#pragma once

#include "platform/core/LayerMask.h"
#include "platform/core/Ray.h"
#include "platform/core/Vec3.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class GameObject;

// The physics world. Colliders and bodies register themselves when they wake; the backend
// steps at a fixed rate in the frame loop's Physics phase (headless and with a window alike),
// so a run is the same for a given seed and frame rate.
class IPhysics {
public:
    virtual ~IPhysics() = default;

    virtual void Register(Collider& collider) = 0;
    virtual void Unregister(Collider& collider) = 0;
    // A body was added to or removed from this object.
    virtual void BodyChanged(GameObject& object) = 0;
    // A registered collider was switched on or off.
    virtual void EnabledChanged(Collider& collider) = 0;

    // The closest enabled, active collider on a layer of `layerMask` (triggers included)
    // within `maxDistance` along the ray; false when there is none.
    virtual bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) = 0;

    virtual Vec3 Gravity() const = 0;
    virtual void SetGravity(Vec3 gravity) = 0;
    // Seconds of one step.
    virtual float FixedDeltaTime() const = 0;
    // Runs one fixed step now: colliders synced, the world simulated, poses written back,
    // trigger entries reported.
    virtual void Simulate() = 0;
};

}  // namespace engine
