#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/uikit/TextAlignment.h"

namespace engine {

class Resources;

// A line or block of interface text drawn inside the object's RectTransform: wrapped at the
// rect's width unless wrap is off, with an outline of outlineWidth pixels when above 0.
class Text : public ComponentOf<Text> {
public:
    static constexpr const char* kType = "text";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);

    int AlphaRank() const override { return 3; }
    void SetAnimatedAlpha(float a) override { color.a = a; }

    std::string text;
    Color color{0, 0, 0, 1};
    int fontSize = 24;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
};

}  // namespace engine
