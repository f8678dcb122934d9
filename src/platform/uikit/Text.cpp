#include "platform/uikit/Text.h"

#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"

namespace engine {

void Text::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "text", text);
    ReadField(j, "color", color);
    ReadField(j, "fontSize", fontSize);
    ReadEnumField(j, "alignment", alignment,
                  {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                   "LowerLeft", "LowerCenter", "LowerRight"});
}

}  // namespace engine
