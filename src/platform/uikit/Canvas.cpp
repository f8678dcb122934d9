#include "platform/uikit/Canvas.h"

#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"

namespace engine {

void Canvas::Read(const nlohmann::json& j, Resources&) { ReadField(j, "sortingOrder", sortingOrder); }

}  // namespace engine
