#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Resources;

// A layer of the interface. Canvases are drawn and hit-tested in ascending sortingOrder;
// inside one canvas, later siblings lie above earlier ones. A canvas with no canvas above it
// fills the screen.
class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr const char* kType = "canvas";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);

    int sortingOrder = 0;
};

}  // namespace engine
