/*
 * Forwards ray casts to the world held by the services, looked up anew on each call. The camera
 * overload only builds the ray.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Services.h"
#include "platform/physics/IPhysics.h"
#include "platform/scene/Camera.h"

namespace engine {

IPhysics* Physics::World() { return Services::Get().physics; }

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    // Cleared first, so a reused hit keeps no old collider when there is no world.
    hit = RaycastHit{};
    IPhysics* world = World();
    return world && world->Raycast(ray, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Camera& camera, Vec2 screenPoint, float maxDistance, int layerMask,
                      RaycastHit& hit) {
    return Raycast(camera.ScreenPointToRay(screenPoint), maxDistance, layerMask, hit);
}

}  // namespace engine
