/*
 * Fills an image from JSON and can resize its rectangle to the sprite's own size.
 */
#include "platform/Image.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/JsonConvert.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

namespace engine {

void Image::Read(const nlohmann::json& j, Resources& resources) {
    std::string spriteName;
    ReadField(j, "sprite", spriteName);
    // An image without a sprite name is valid and logs nothing.
    if (!spriteName.empty()) {
        sprite = resources.LoadSprite("Atlas/" + spriteName);
        if (!sprite) Log::Error("Image: no sprite Atlas/" + spriteName);
    }
    ReadField(j, "color", color);
    ReadField(j, "fillAmount", fillAmount);
    ReadField(j, "raycastTarget", raycastTarget);
}

void Image::SetNativeSize() {
    if (!sprite || !gameObject()) return;
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) {
        // Bringing both anchors together stops the rectangle stretching with its parent, so
        // `sizeDelta` becomes its whole size.
        rect->anchorMax = rect->anchorMin;
        rect->sizeDelta = sprite->size;
    }
}

}  // namespace engine
