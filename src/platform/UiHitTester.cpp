/*
 * Finds the interface object under a screen point. Canvases are tried from the top-most down, and
 * inside each one the tree is walked children first, last child first, until an image that takes
 * raycasts contains the point. Below the canvas root, an unusable or raycast-transparent node cuts
 * off its whole subtree. Nothing is cached, so each call sees the scene as it is now.
 */
#include "platform/UiHitTester.h"

#include <algorithm>
#include <vector>

#include "platform/AlphaGroup.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace engine {
namespace {

bool Usable(const GameObject& o) { return o.ActiveSelf() && !o.IsDestroyPending(); }

// An object without a group does not let raycasts through.
bool LetsRaycastsThrough(const GameObject& o) {
    const auto* group = o.GetComponent<AlphaGroup>();
    return group && !group->blocksRaycasts;
}

bool IsTargetAt(const GameObject& o, Vec2 point, Vec2 screen) {
    const auto* image = o.GetComponent<Image>();
    // An object without an image is never hit itself, though its children may be.
    if (!image || !image->raycastTarget) return false;
    const auto* rect = o.GetComponent<RectTransform>();
    return rect && rect->ScreenRect(screen).Contains(point);
}

// Active canvases, top-most first.
std::vector<const Canvas*> CanvasesTopFirst(const Scene& scene) {
    std::vector<Canvas*> found;
    for (const auto& root : scene.Roots())
        if (!root->IsDestroyPending()) root->GetComponentsInChildren<Canvas>(found);
    // Reversed first because the stable sort keeps this order among equals: canvases found as
    // A(0), B(0), C(1) come out as C, B, A.
    std::vector<const Canvas*> order(found.rbegin(), found.rend());
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return order;
}

}  // namespace

GameObject* UiHitTester::Raycast(Vec2 point) const {
    Vec2 screen{static_cast<float>(device_.ScreenWidth()), static_cast<float>(device_.ScreenHeight())};
    if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return nullptr;
    for (const Canvas* canvas : CanvasesTopFirst(scene_))
        if (GameObject* hit = RaycastCanvas(*canvas, point, screen)) return hit;
    return nullptr;
}

GameObject* UiHitTester::RaycastCanvas(const Canvas& canvas, Vec2 point, Vec2 screen) const {
    GameObject* root = canvas.gameObject();
    // The root's groups are tested here, since `TopmostIn` exempts the root from its own checks.
    if (!root || root->IsDestroyPending() || !AlphaGroup::BlocksRaycasts(root)) return nullptr;
    return TopmostIn(*root, *root, point, screen);
}

// Walks the subtree in reverse drawing order, so the first hit is the top-most one.
GameObject* UiHitTester::TopmostIn(GameObject& node, const GameObject& canvasRoot, Vec2 point, Vec2 screen) const {
    // A nested canvas has its own entry in the canvas list, so entering it here would test it out
    // of its sorting order.
    if (&node != &canvasRoot && (!Usable(node) || LetsRaycastsThrough(node) || node.GetComponent<Canvas>()))
        return nullptr;
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = TopmostIn(**it, canvasRoot, point, screen)) return hit;
    // The node comes after its children because they are drawn over it.
    return IsTargetAt(node, point, screen) ? &node : nullptr;
}

}  // namespace engine
