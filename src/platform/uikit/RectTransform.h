#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace engine {

class Resources;

// Placement of an interface element inside its parent's rectangle, in screen pixels with the
// origin at the lower-left corner and y pointing up.
//
// The anchors are fractions of the parent's rectangle; sizeDelta is what the element adds to
// the span between its anchors (so with equal anchors it is the size); the pivot is the
// fraction of the element's own rectangle that sits at anchoredPosition. The object's local
// position (x, y) and local scale act on top of that, about the pivot, which is what the
// window animations move and scale. An element whose parent has no RectTransform takes the
// screen (when it is a root or its parent chain has none) as its parent rectangle.
class RectTransform final : public ComponentOf<RectTransform> {
public:
    static constexpr const char* kType = "rectTransform";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);

    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};

    // The element's size before scaling, given its parent's size.
    Vec2 Size(Vec2 parentSize) const;
    // The element's rectangle on a screen of the given size, with all parent offsets and scales.
    // Inside a world canvas it is the rectangle in that canvas's own pixel plane (origin at
    // the canvas object's origin), which the canvas object's transform maps into the world.
    Rect ScreenRect(Vec2 screenSize) const;
    // The size the element is laid out at, before any scale (its own or its parents').
    Vec2 LayoutSize(Vec2 screenSize) const;
    // Screen pixels per local unit of the element: its own and its parents' scales.
    Vec2 ScaleOnScreen(Vec2 screenSize) const;
    // A point in the object's local units (where its children are placed) on that screen.
    Vec2 LocalToScreen(Vec2 local, Vec2 screenSize) const;
    // Sets sizeDelta so that the element's size becomes `size` under its current anchors.
    void SetSize(Vec2 size, Vec2 parentSize);
};

}  // namespace engine
