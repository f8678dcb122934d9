/*
 * Reads a body's settings and tells the physics world when a Body appears or goes, so that it
 * looks the component up again. Plain field changes send no notice.
 */
#include "platform/physics/Body.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Services.h"
#include "platform/physics/IPhysics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"

namespace engine {

void Body::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "isKinematic", isKinematic);
    ReadField(j, "mass", mass);
    ReadField(j, "useGravity", useGravity);
    ReadField(j, "freezeRotation", freezeRotation);
    ReadField(j, "drag", drag);
    ReadField(j, "angularDrag", angularDrag);
    if (auto it = j.find("velocity"); it != j.end()) SetVelocity(it->get<Vec3>());
    // Written as a negation so that NaN is refused too; kinematic bodies are checked as well.
    if (!(mass > 0)) throw std::invalid_argument("a body's mass must be above 0");
}

void Body::Awake() { Changed(); }

void Body::OnDestroy() {
    // Must be set before Changed, so a lookup that still finds this Body ignores it.
    destroying_ = true;
    Changed();
}

void Body::Changed() {
    if (IPhysics* world = Services::Get().physics; world && gameObject()) world->BodyChanged(*gameObject());
}

void Body::SetVelocity(Vec3 v) {
    velocity_ = v;
    velocityDirty_ = true;
}

}  // namespace engine
