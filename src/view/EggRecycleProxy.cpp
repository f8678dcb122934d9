/*
 * Turns a trigger's enter events into calls of recycleAction, hooked up in Awake and unhooked in
 * OnDestroy, and works out the trigger's front edge in world z on request.
 */
#include "view/EggRecycleProxy.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

void EggRecycleProxy::Awake() {
    trigger_ = gameObject()->GetComponent<engine::Collider>();
    if (!trigger_) {
        engine::Log::Error("Recycle has no collider: no good can be collected");
        return;
    }
    listenerId_ =
        trigger_->triggerEnter.Add([this](engine::Collider& other) { OnTriggerEnter(other); }, this);
}

void EggRecycleProxy::OnDestroy() {
    if (trigger_) trigger_->triggerEnter.Remove(listenerId_);
    trigger_ = nullptr;
}

void EggRecycleProxy::OnTriggerEnter(engine::Collider& other) {
    // The collider is already off when the callback runs, and nothing here turns it on again:
    // whoever reuses the object has to.
    other.SetEnabled(false);
    if (recycleAction) recycleAction(other.gameObject());
}

bool EggRecycleProxy::FrontZ(float& z) const {
    if (!trigger_) return false;
    const engine::GameObject* o = trigger_->gameObject();
    float m[9];
    o->WorldMatrix(m);
    // An unturned, unscaled box of depth 2 centred at world z 5 has half.z 1 and a z row of 0, 0,
    // 1, so reach is 1 and z becomes 6.
    engine::Vec3 half = trigger_->shape == engine::Collider::Shape::Sphere
                            ? engine::Vec3{trigger_->radius, trigger_->radius, trigger_->radius}
                            : trigger_->size * 0.5f;
    // The z row of the world matrix spreads each local half extent onto z.
    float reach = std::fabs(m[6]) * half.x + std::fabs(m[7]) * half.y + std::fabs(m[8]) * half.z;
    z = o->TransformPoint(trigger_->center).z + reach;
    return true;
}
