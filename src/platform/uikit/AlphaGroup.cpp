/*
 * Combines the groups on an object and its ancestors by walking the parent chain at each call.
 * Nothing is cached, so a changed field counts from the next query.
 */
#include "platform/uikit/AlphaGroup.h"

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"

namespace engine {

void AlphaGroup::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "alpha", alpha);
    ReadField(j, "interactable", interactable);
    ReadField(j, "blocksRaycasts", blocksRaycasts);
}

float AlphaGroup::EffectiveAlpha(const GameObject* object) {
    // Starts at 1, the result without groups; two nested groups at 0.5 give 0.25.
    float a = 1;
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* g = o->GetComponent<AlphaGroup>()) a *= g->alpha;
    return a;
}

bool AlphaGroup::Interactable(const GameObject* object) {
    // One locked group decides; an interactable group nearer the object cannot override it.
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* g = o->GetComponent<AlphaGroup>(); g && !g->interactable) return false;
    return true;
}

bool AlphaGroup::BlocksRaycasts(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* g = o->GetComponent<AlphaGroup>(); g && !g->blocksRaycasts) return false;
    return true;
}

}  // namespace engine
