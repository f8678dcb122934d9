#include "view/EggRecycleProxy.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

void EggRecycleProxy::Awake() {
    trigger_ = gameObject()->GetComponent<engine::Collider>();
    if (!trigger_) {
        engine::Log::Error("Recycle has no collider: no good can be collected");
        return;
    }
    listenerId_ = trigger_->triggerEnter.Add([this](engine::Collider& other) { OnTriggerEnter(other); }, this);
}

void EggRecycleProxy::OnDestroy() {
    if (trigger_) trigger_->triggerEnter.Remove(listenerId_);
    trigger_ = nullptr;
}

void EggRecycleProxy::OnTriggerEnter(engine::Collider& other) {
    other.enabled = false;
    if (recycleAction) recycleAction(other.gameObject());
}
