/*
 * Passes a click to the listeners only while the button's own flag and the alpha groups from its
 * object upwards allow it.
 */
#include "platform/uikit/Button.h"

#include <nlohmann/json.hpp>

#include "platform/uikit/AlphaGroup.h"
#include "platform/scene/JsonConvert.h"

namespace engine {

void Button::Read(const nlohmann::json& j, Resources&) { ReadField(j, "interactable", interactable); }

void Button::Click() {
    if (!interactable || !AlphaGroup::Interactable(gameObject())) return;
    onClick.Invoke();
}

}  // namespace engine
