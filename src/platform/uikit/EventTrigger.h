/*
 * Keeps one list of listeners for each pointer event and picks the list by event type.
 * AddListener(), the two removers and Fire() all go through Entry(), so the choice of list is made
 * in one place. EventSystem calls Fire() on the receiver it finds, with the pointer's position.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/core/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/core/Vec2.h"

namespace engine {

class Resources;

enum class EventTriggerType : int { PointerEnter, PointerDown, PointerUp, PointerClick };

// Pointer callbacks on an interface element; each receives the pointer's screen position.
class EventTrigger : public ComponentOf<EventTrigger> {
public:
    static constexpr const char* kType = "eventTrigger";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);

    using Listeners = CallbackList<Vec2>;

    Listeners& Entry(EventTriggerType type);
    int AddListener(EventTriggerType type, Listeners::Callback callback, const void* owner = nullptr) {
        return Entry(type).Add(std::move(callback), owner);
    }
    // The id must be one that AddListener() returned for this same type, because only that type's
    // list is asked.
    void RemoveListener(EventTriggerType type, int id) { Entry(type).Remove(id); }
    void RemoveListeners(EventTriggerType type, const void* owner) { Entry(type).RemoveOwner(owner); }
    void Fire(EventTriggerType type, Vec2 screenPosition) { Entry(type).Invoke(screenPosition); }

    Listeners onPointerEnter;
    Listeners onPointerDown;
    Listeners onPointerUp;
    Listeners onPointerClick;
};

}  // namespace engine
