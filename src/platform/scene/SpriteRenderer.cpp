/*
 * Fills a sprite renderer from its JSON entry, resolving the sprite name through Resources.
 */
#include "platform/scene/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Sprite.h"

namespace engine {

void SpriteRenderer::Read(const nlohmann::json& j, Resources& resources) {
    std::string spriteName;
    ReadField(j, "sprite", spriteName);
    // Without a name the sprite stays as it was; a failed load is logged and the remaining fields
    // are still read.
    if (!spriteName.empty()) {
        sprite = resources.LoadSprite("Atlas/" + spriteName);
        if (!sprite) Log::Error("SpriteRenderer: no sprite Atlas/" + spriteName);
    }
    ReadField(j, "color", color);
    ReadField(j, "sortingOrder", sortingOrder);
    ReadField(j, "sortingLayer", sortingLayer);
}

}  // namespace engine
