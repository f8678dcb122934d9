#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/core/CallbackList.h"
#include "platform/scene/Component.h"

namespace engine {

class Resources;

// A clickable element; the event system calls Click() when a press and release land on it.
// The object's raycast-target Image is what the pointer hits.
class Button : public ComponentOf<Button> {
public:
    static constexpr const char* kType = "button";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);

    bool interactable = true;

    int AddListener(CallbackList<>::Callback callback, const void* owner = nullptr) {
        return onClick.Add(std::move(callback), owner);
    }
    void RemoveListener(int id) { onClick.Remove(id); }
    void RemoveListeners(const void* owner) { onClick.RemoveOwner(owner); }
    void RemoveAllListeners() { onClick.Clear(); }
    int ListenerCount() const { return onClick.Count(); }
    // Neither the button nor an alpha group above it refuses the pointer.
    bool Interactable() const;
    // Runs the listeners when the button is interactable.
    void Click();

    CallbackList<> onClick;
};

}  // namespace engine
