#include "platform/uikit/Canvas.h"

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"

namespace engine {

void Canvas::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "sortingOrder", sortingOrder);
    ReadEnumField(j, "renderMode", renderMode, {"Screen", "World"});
}

const Canvas* Canvas::WorldCanvasOf(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>()) return canvas->IsWorld() ? canvas : nullptr;
    return nullptr;
}

}  // namespace engine
