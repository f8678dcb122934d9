/*
 * Fills an image from its template and can resize its element to the sprite. Both need the sprite
 * first: SetNativeSize() does nothing until one is loaded.
 */
#include "platform/uikit/Image.h"

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"
#include "platform/core/Log.h"
#include "platform/uikit/RectTransform.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Sprite.h"

namespace engine {

void Image::Read(const nlohmann::json& j, Resources& resources) {
    std::string spriteName;
    ReadField(j, "sprite", spriteName);
    if (!spriteName.empty()) {
        // A failed load leaves the sprite null and is only logged; the remaining fields are still
        // read.
        sprite = resources.LoadSprite("Atlas/" + spriteName);
        if (!sprite) Log::Error("Image: no sprite Atlas/" + spriteName);
    }
    ReadField(j, "color", color);
    ReadEnumField(j, "imageType", type, {"Simple", "Sliced", "Filled"});
    ReadEnumField(j, "fillMethod", fillMethod, {"Horizontal", "Vertical", "Radial360"});
    ReadField(j, "fillOrigin", fillOrigin);
    ReadField(j, "fillClockwise", fillClockwise);
    ReadField(j, "fillAmount", fillAmount);
    ReadField(j, "preserveAspect", preserveAspect);
    ReadField(j, "raycastTarget", raycastTarget);
}

void Image::SetNativeSize() {
    if (!sprite || !gameObject()) return;
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) {
        // Equal anchors make sizeDelta the whole size. With anchors 0 to 1 in a 400 wide parent, a
        // 64 wide sprite would come out 464 wide.
        rect->anchorMax = rect->anchorMin;
        rect->sizeDelta = sprite->size;
    }
}

}  // namespace engine
