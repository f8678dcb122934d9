#pragma once

#include <vector>

#include "platform/core/Vec2.h"

namespace engine {

class Canvas;
class Device;
class GameObject;
class Scene;

// Finds the interface element under a screen point (pixels, origin at the lower-left
// corner, y up, as RectTransform::ScreenRect and IPointerInput).
//
// Canvases are tried from the top: higher sortingOrder first, and among equal orders the
// one later in the scene. Inside a canvas the top-most element is the last one drawn:
// later siblings above earlier ones, children above their parent. A nested canvas is a
// layer of its own. The first canvas with a hit decides; each reports at most one hit.
//
// An element is hit when it is active, not being destroyed, carries a raycast-target
// Image, its rectangle contains the point, no alpha group on it or above it lets raycasts
// through, and no rect mask on it or above it leaves the point outside the mask's rect.
// Transparent images still catch the pointer (full-screen close areas rely on that).
//
// World canvases lie below every screen canvas. They are reached through the main camera's
// ray through the screen point: the ray meets each canvas's plane, the meeting point is taken
// into the canvas's pixel plane and tested as above; the canvas met nearest along the ray
// decides. Without a main camera they catch nothing.
class UiHitTester {
public:
    UiHitTester(const Scene& scene, const Device& device) : scene_(scene), device_(device) {}

    // The top-most hit element, or null (also for points outside the screen).
    GameObject* Raycast(Vec2 screenPoint) const;

private:
    GameObject* RaycastWorld(Vec2 point, Vec2 screen) const;
    const std::vector<Canvas*>& CanvasesTopFirst() const;
    bool Place(const Canvas& canvas) const;
    GameObject* RaycastCanvas(const Canvas& canvas, Vec2 point, Vec2 screen) const;
    GameObject* TopmostIn(GameObject& node, const GameObject& canvasRoot, Vec2 point, Vec2 screen) const;

    const Scene& scene_;
    const Device& device_;
    // Scratch of CanvasesTopFirst: the canvases in order, and each one's path in path_.
    struct Placed {
        Canvas* canvas;
        std::size_t begin;
        std::size_t end;
    };
    mutable std::vector<Canvas*> canvases_;
    mutable std::vector<Placed> placed_;
    mutable std::vector<int> path_;
};

}  // namespace engine
