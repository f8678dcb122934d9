/*
 * Fills a sprite renderer's picture, colour and sorting order from JSON.
 */
#include "platform/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/JsonConvert.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

namespace engine {

void SpriteRenderer::Read(const nlohmann::json& j, Resources& resources) {
    std::string spriteName;
    ReadField(j, "sprite", spriteName);
    // No name means no load and no error; a name that cannot be loaded is logged and leaves
    // `sprite` empty.
    if (!spriteName.empty()) {
        sprite = resources.LoadSprite("Atlas/" + spriteName);
        if (!sprite) Log::Error("SpriteRenderer: no sprite Atlas/" + spriteName);
    }
    ReadField(j, "color", color);
    ReadField(j, "sortingOrder", sortingOrder);
}

}  // namespace engine
