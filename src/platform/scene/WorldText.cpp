/*
 * Fills a world text's string, colour and line height from its JSON entry.
 */
#include "platform/scene/WorldText.h"

#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"

namespace engine {

void WorldText::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "text", text);
    ReadField(j, "color", color);
    ReadField(j, "size", size);
}

}  // namespace engine
