#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace engine {

// A sprite of an atlas defined as vector shapes in its own pixel space (origin lower-left,
// y up). The window backend rasterises it; the headless game only reads its size.
class Sprite {
public:
    enum class ShapeKind : int { Rect, Circle, Polygon };

    struct Shape {
        ShapeKind kind = ShapeKind::Rect;
        Color color{};
        Vec2 min{};    // Rect: lower-left corner
        Vec2 size{};   // Rect: width and height
        Vec2 center{}; // Circle
        float radius = 0;
        std::vector<Vec2> points;  // Polygon, in order
    };

    std::string name;  // resource name, "Atlas/UI/coin_02"
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
    std::vector<Shape> shapes;

    // Null (with `error` set) when the definition is not a sprite.
    static std::shared_ptr<const Sprite> FromJson(const std::string& name, const nlohmann::json& j,
                                                  std::string& error);
};

}  // namespace engine
