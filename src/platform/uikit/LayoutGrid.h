#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Component.h"
#include "platform/core/Vec2.h"

namespace engine {

class Resources;

// Places the active children with a RectTransform in rows of `columns` cells from the upper
// left corner of this object's rectangle, left to right, then downwards. With columns 0, as
// many cells as fit the rectangle's width (at least one).
class LayoutGrid : public ComponentOf<LayoutGrid> {
public:
    static constexpr const char* kType = "layoutGrid";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);
    void Awake() override { Layout(); }

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    int columns = 0;

    void Layout();
    // Columns used by the last Layout().
    int ColumnCount() const;
};

}  // namespace engine
