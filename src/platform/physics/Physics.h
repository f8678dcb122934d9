#pragma once

#include "platform/core/LayerMask.h"
#include "platform/core/Ray.h"
#include "platform/core/Vec2.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Camera;
class IPhysics;

// Ray casts against the running game's physics world (Services::physics).
class Physics {
public:
    // False (and no hit) when there is no world.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    // From the camera through a screen point (pixels, origin lower left) along its view.
    static bool Raycast(const Camera& camera, Vec2 screenPoint, float maxDistance, int layerMask,
                        RaycastHit& hit);
    static IPhysics* World();
};

}  // namespace engine
