#include "platform/uikit/UiHitTester.h"

#include <algorithm>
#include <vector>

#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Canvas.h"
#include "platform/core/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/RectMask.h"
#include "platform/uikit/RectTransform.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

bool Usable(const GameObject& o) { return o.ActiveSelf() && !o.IsDestroyPending(); }

bool LetsRaycastsThrough(const GameObject& o) {
    const auto* group = o.GetComponent<AlphaGroup>();
    return group && !group->blocksRaycasts;
}

bool IsTargetAt(const GameObject& o, Vec2 point, Vec2 screen) {
    const auto* image = o.GetComponent<Image>();
    if (!image || !image->raycastTarget) return false;
    const auto* rect = o.GetComponent<RectTransform>();
    return rect && rect->ScreenRect(screen).Contains(point);
}

}  // namespace

// Active canvases, top-most first: higher sorting order, then later in the scene. The list is
// reused and sorted by insertion (few canvases, and no temporary buffer), so a frame's hit
// test allocates nothing once warm.
const std::vector<Canvas*>& UiHitTester::CanvasesTopFirst() const {
    canvases_.clear();
    for (const auto& root : scene_.Roots())
        if (!root->IsDestroyPending()) root->GetComponentsInChildren<Canvas>(canvases_);
    std::reverse(canvases_.begin(), canvases_.end());
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases_[j]->sortingOrder > canvases_[j - 1]->sortingOrder; --j)
            std::swap(canvases_[j], canvases_[j - 1]);
    return canvases_;
}

GameObject* UiHitTester::Raycast(Vec2 point) const {
    Vec2 screen{static_cast<float>(device_.ScreenWidth()), static_cast<float>(device_.ScreenHeight())};
    if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return nullptr;
    for (const Canvas* canvas : CanvasesTopFirst())
        if (GameObject* hit = RaycastCanvas(*canvas, point, screen)) return hit;
    return nullptr;
}

GameObject* UiHitTester::RaycastCanvas(const Canvas& canvas, Vec2 point, Vec2 screen) const {
    GameObject* root = canvas.gameObject();
    if (!root || root->IsDestroyPending() || !AlphaGroup::BlocksRaycasts(root)) return nullptr;
    return TopmostIn(*root, *root, point, screen);
}

// Walks the subtree in reverse drawing order, so the first hit is the top-most one.
GameObject* UiHitTester::TopmostIn(GameObject& node, const GameObject& canvasRoot, Vec2 point, Vec2 screen) const {
    if (&node != &canvasRoot && (!Usable(node) || LetsRaycastsThrough(node) || node.GetComponent<Canvas>()))
        return nullptr;
    if (RectMask::Clips(node, point, screen)) return nullptr;
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = TopmostIn(**it, canvasRoot, point, screen)) return hit;
    return IsTargetAt(node, point, screen) ? &node : nullptr;
}

}  // namespace engine
