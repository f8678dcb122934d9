/*
 * Lets a click reach the listeners only when both the button's own flag and the alpha groups above
 * it allow it.
 */
#include "platform/uikit/Button.h"

#include <nlohmann/json.hpp>

#include "platform/uikit/AlphaGroup.h"
#include "platform/scene/JsonConvert.h"

namespace engine {

void Button::Read(const nlohmann::json& j, Resources&) { ReadField(j, "interactable", interactable); }

bool Button::Interactable() const { return interactable && AlphaGroup::Interactable(gameObject()); }

void Button::Click() {
    if (!Interactable()) return;
    onClick.Invoke();
}

}  // namespace engine
