/*
 * Keeps one process-wide list of canvases, joined in Awake and left in the destructor, and finds
 * the world canvas an object belongs to.
 */
#include "platform/uikit/Canvas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"

namespace engine {

namespace {

// Never freed: canvases destroyed during static destruction still take themselves off it.
std::vector<Canvas*>& List() {
    static auto* list = new std::vector<Canvas*>();
    return *list;
}

}  // namespace

Canvas::~Canvas() { std::erase(List(), this); }

void Canvas::Awake() {
    // The search keeps a repeated Awake from listing the canvas twice.
    if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
}

const std::vector<Canvas*>& Canvas::Listed() { return List(); }

void Canvas::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "sortingOrder", sortingOrder);
    ReadEnumField(j, "renderMode", renderMode, {"Screen", "World"});
}

const Canvas* Canvas::WorldCanvasOf(const GameObject* object) {
    // The nearest canvas settles it: a screen canvas nested inside a world canvas yields null.
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>()) return canvas->IsWorld() ? canvas : nullptr;
    return nullptr;
}

}  // namespace engine
