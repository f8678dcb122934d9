#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// The collector: every collider that enters its trigger is switched off and handed on.
class EggRecycleProxy : public engine::ComponentOf<EggRecycleProxy> {
public:
    static constexpr const char* kType = "EggRecycleProxy";
    std::string TypeName() const override { return kType; }
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other);
    // The world z of the trigger's side that faces the goods' way in (its largest z); false
    // without a trigger.
    bool FrontZ(float& z) const;

    std::function<void(engine::GameObject*)> recycleAction;

private:
    engine::Collider* trigger_ = nullptr;
    int listenerId_ = 0;
};
