/*
 * Fills a text component from its JSON layout node, one field after another, with the outline
 * taken from a nested object.
 */
#include "platform/uikit/Text.h"

#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"

namespace engine {

void Text::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "text", text);
    ReadField(j, "color", color);
    ReadField(j, "fontSize", fontSize);
    // The names follow the declaration order of TextAlignment, UpperLeft (0) to LowerRight (8), so
    // both lists must change together.
    ReadEnumField(j, "alignment", alignment,
                  {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                   "LowerLeft", "LowerCenter", "LowerRight"});
    ReadField(j, "wrap", wrap);
    ReadField(j, "bold", bold);
    // "outline": {"color": "#000000", "width": 2}
    if (auto outline = j.find("outline"); outline != j.end()) {
        ReadField(*outline, "color", outlineColor);
        ReadField(*outline, "width", outlineWidth);
    }
}

}  // namespace engine
