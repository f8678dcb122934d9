/*
 * Loads a collider's settings from JSON and keeps the physics world informed about it. Awake finds
 * the world through the services and registers there. OnDestroy and SetEnabled go through world_
 * instead, so they tell no one while that pointer is null.
 */
#include "platform/physics/Collider.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Services.h"
#include "platform/physics/IPhysics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"

namespace engine {
namespace {

// A list of layer names or numbers, or a plain mask number.
int ReadMask(const nlohmann::json& j) {
    if (j.is_number_integer()) return j.get<int>();
    if (!j.is_array()) throw std::invalid_argument("\"mask\" must be a list of layers or a number");
    unsigned mask = 0;
    for (const auto& item : j) {
        int layer = item.is_string() ? LayerMask::NameToLayer(item.get<std::string>()) : item.get<int>();
        if (layer < 0 || layer >= LayerMask::kLayerCount)
            throw std::invalid_argument("no layer " + item.dump());
        // Each layer sets its own bit: layers 0 and 3 give 1 | 8 = 9. Repeats change nothing, and
        // an empty list gives 0.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace

void Collider::Read(const nlohmann::json& j, Resources&) {
    ReadEnumField(j, "shape", shape, {"Box", "Sphere"});
    ReadField(j, "center", center);
    ReadField(j, "size", size);
    ReadField(j, "radius", radius);
    ReadField(j, "isTrigger", isTrigger);
    // Written straight to the field, so reading does not send EnabledChanged as SetEnabled would.
    ReadField(j, "enabled", enabled_);
    ReadField(j, "friction", friction);
    ReadField(j, "bounciness", bounciness);
    if (auto it = j.find("mask"); it != j.end()) mask = ReadMask(*it);
    // Zero sizes pass. The check comes last, so the fields already hold the new values when it
    // throws.
    if (radius < 0 || size.x < 0 || size.y < 0 || size.z < 0)
        throw std::invalid_argument("negative collider size");
}

void Collider::Awake() {
    if (IPhysics* world = Services::Get().physics) world->Register(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Unregister(*this);
}

void Collider::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (world_) world_->EnabledChanged(*this);
}

bool Collider::IsActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->ActiveInHierarchy();
}

}  // namespace engine
