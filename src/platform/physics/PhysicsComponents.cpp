/*
 * Enters Collider and Body in the given component registry, each under the name its own kType
 * constant holds.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

void PhysicsComponents::Register(ComponentRegistry& registry) {
    registry.Register<Collider>(Collider::kType);
    registry.Register<Body>(Body::kType);
}

}  // namespace engine
