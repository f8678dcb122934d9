#include "platform/uikit/EventTrigger.h"

#include <nlohmann/json.hpp>

namespace engine {

// The listeners are the code's; a template only marks the element as pointer-aware.
void EventTrigger::Read(const nlohmann::json&, Resources&) {}

EventTrigger::Listeners& EventTrigger::Entry(EventTriggerType type) {
    switch (type) {
        case EventTriggerType::PointerEnter: return onPointerEnter;
        case EventTriggerType::PointerDown: return onPointerDown;
        case EventTriggerType::PointerUp: return onPointerUp;
        case EventTriggerType::PointerClick: break;
    }
    return onPointerClick;
}

}  // namespace engine
