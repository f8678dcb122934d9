/*
 * Finds where an element lands by recursing up its parents to the root, or to the nearest world
 * canvas, then composing offsets and scales on the way back down. The screen queries read their
 * answers from the resulting frame. Nothing is cached, so every query repeats the walk and sees
 * parent changes at once.
 */
#include "platform/uikit/RectTransform.h"

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"
#include "platform/uikit/Canvas.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Where an object's pivot lies on screen, how many pixels one of its local units spans, and
// the size and pivot of the rectangle its children are laid out in.
struct Frame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 size;
    Vec2 pivot;
};

// A world canvas is the top of its own pixel plane: its pivot sits at its object's origin.
Frame WorldCanvasFrame(const GameObject& object, Vec2 screen) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return {{0, 0}, {1, 1}, screen, {0.5f, 0.5f}};
    return {{0, 0}, {1, 1}, rect->sizeDelta, rect->pivot};
}

Frame FrameOf(const GameObject* object, Vec2 screen) {
    // Past the root the screen itself is the parent, with its pivot at the lower-left corner.
    if (!object) return {{0, 0}, {1, 1}, screen, {0, 0}};
    if (const auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsWorld())
        return WorldCanvasFrame(*object, screen);
    Frame parent = FrameOf(object->Parent(), screen);
    const auto* rect = object->GetComponent<RectTransform>();
    Vec3 p = object->LocalPosition();
    Vec3 s = object->LocalScale();
    Vec2 local{p.x, p.y};
    // Without a RectTransform an object passes its parent's size and pivot down unchanged, though
    // its own position and scale still count.
    Frame f{{}, Mul(parent.scale, {s.x, s.y}), parent.size, parent.pivot};
    if (rect) {
        // Positions count from the parent's pivot: at width 1000 and pivot 0.5 the left edge is
        // -500, so anchors 0 and 1 give -500 and 500, and an own pivot of 0.5 refers to 0.
        Vec2 parentMin = Mul(parent.pivot, parent.size) * -1.0f;
        Vec2 anchorLo = parentMin + Mul(rect->anchorMin, parent.size);
        Vec2 anchorHi = parentMin + Mul(rect->anchorMax, parent.size);
        Vec2 anchorRef = anchorLo + Mul(anchorHi - anchorLo, rect->pivot);
        local = local + anchorRef + rect->anchoredPosition;
        f.size = rect->Size(parent.size);
        f.pivot = rect->pivot;
    }
    // Uses the parent's scale, not the object's own, so scaling an element leaves its pivot in
    // place.
    f.origin = parent.origin + Mul(local, parent.scale);
    return f;
}

}  // namespace

void RectTransform::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "anchoredPosition", anchoredPosition);
    ReadField(j, "size", sizeDelta);
    ReadField(j, "sizeDelta", sizeDelta);
    ReadField(j, "pivot", pivot);
    ReadField(j, "anchorMin", anchorMin);
    ReadField(j, "anchorMax", anchorMax);
}

Vec2 RectTransform::Size(Vec2 parentSize) const { return Mul(anchorMax - anchorMin, parentSize) + sizeDelta; }

void RectTransform::SetSize(Vec2 size, Vec2 parentSize) {
    // Inverse of Size(): anchors 0 and 1 in a parent 1000 wide store a width of 900 as -100.
    sizeDelta = size - Mul(anchorMax - anchorMin, parentSize);
}

Rect RectTransform::ScreenRect(Vec2 screenSize) const {
    Frame f = FrameOf(gameObject(), screenSize);
    Vec2 size = Mul(f.size, f.scale);
    return {f.origin - Mul(f.pivot, size), size};
}

Vec2 RectTransform::LayoutSize(Vec2 screenSize) const { return FrameOf(gameObject(), screenSize).size; }

Vec2 RectTransform::ScaleOnScreen(Vec2 screenSize) const { return FrameOf(gameObject(), screenSize).scale; }

Vec2 RectTransform::LocalToScreen(Vec2 local, Vec2 screenSize) const {
    Frame f = FrameOf(gameObject(), screenSize);
    return f.origin + Mul(local, f.scale);
}

}  // namespace engine
