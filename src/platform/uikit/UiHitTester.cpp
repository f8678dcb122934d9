#include "platform/uikit/UiHitTester.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Canvas.h"
#include "platform/core/Device.h"
#include "platform/scene/Camera.h"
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

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Distance along the ray to the canvas's plane (its object's local x-y plane), or < 0.
float PlaneDistance(const GameObject& canvas, Vec3 origin, Vec3 direction) {
    Vec3 o = canvas.Position();
    Vec3 normal = Cross(canvas.TransformPoint({1, 0, 0}) - o, canvas.TransformPoint({0, 1, 0}) - o);
    float denom = Dot(direction, normal);
    if (std::fabs(denom) < 1e-9f) return -1;
    return Dot(o - origin, normal) / denom;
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
    for (const Canvas* canvas : CanvasesTopFirst()) {
        if (Canvas::WorldCanvasOf(canvas->gameObject())) continue;
        if (GameObject* hit = RaycastCanvas(*canvas, point, screen)) return hit;
    }
    return RaycastWorld(point, screen);
}

GameObject* UiHitTester::RaycastWorld(Vec2 point, Vec2 screen) const {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    Vec3 origin = camera->ScreenToWorldPoint({point.x, point.y, 0}, screen);
    Vec3 direction = camera->Forward();
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (const Canvas* canvas : canvases_) {
        if (!canvas->IsWorld()) continue;
        GameObject& root = *canvas->gameObject();
        float t = PlaneDistance(root, origin, direction);
        if (t < 0 || (best && t >= bestDistance)) continue;
        Vec3 local = root.InverseTransformPoint(origin + direction * t);
        if (GameObject* hit = RaycastCanvas(*canvas, {local.x, local.y}, screen)) {
            best = hit;
            bestDistance = t;
        }
    }
    return best;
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
