/*
 * Reads whether the button accepts presses, and passes a click to its listeners only if its alpha
 * groups allow it too.
 */
#include "platform/Button.h"

#include <nlohmann/json.hpp>

#include "platform/AlphaGroup.h"
#include "platform/JsonConvert.h"

namespace engine {

void Button::Read(const nlohmann::json& j, Resources&) { ReadField(j, "interactable", interactable); }

void Button::Click() {
    if (!interactable || !AlphaGroup::Interactable(gameObject())) return;
    onClick.Invoke();
}

}  // namespace engine
