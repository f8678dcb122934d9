#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace engine {

class Resources;

// Text drawn in the world at the object's position (earn labels, floor numbers).
class WorldText : public ComponentOf<WorldText> {
public:
    static constexpr const char* kType = "worldText";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);

    int AlphaRank() const override { return 1; }
    void SetAnimatedAlpha(float a) override { color.a = a; }

    std::string text;
    Color color{};
    float size = 1;  // height of a line in world units
};

}  // namespace engine
