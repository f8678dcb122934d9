#include "platform/uikit/UiHitTester.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>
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

// The hit test visits every active object of the scene each frame; a dynamic_cast for each
// component and each question was most of a frame. These parts are final classes, so their
// exact type says the same, and one pass over the components answers every question. The
// game is one linked program, where each class has one type_info object: comparing addresses
// spares the name comparison that type_info's equality makes for every other component.
template <typename T>
T* Exactly(Component& c) {
    static_assert(std::is_final_v<T>);
    return &typeid(c) == &typeid(T) ? static_cast<T*>(&c) : nullptr;
}

struct UiParts {
    const Canvas* canvas = nullptr;
    const AlphaGroup* group = nullptr;
    const Image* image = nullptr;
    const RectTransform* rect = nullptr;
    bool mask = false;

    explicit UiParts(const GameObject& o) {
        for (const auto& c : o.Components()) {
            if (!canvas) canvas = Exactly<Canvas>(*c);
            if (!group) group = Exactly<AlphaGroup>(*c);
            if (!image) image = Exactly<Image>(*c);
            if (!rect) rect = Exactly<RectTransform>(*c);
            mask = mask || Exactly<RectMask>(*c);
        }
    }
    bool LetsRaycastsThrough() const { return group && !group->blocksRaycasts; }
    bool Clips(Vec2 point, Vec2 screen) const {
        return mask && rect && !rect->ScreenRect(screen).Contains(point);
    }
    bool IsTargetAt(Vec2 point, Vec2 screen) const {
        return image && image->raycastTarget && rect && rect->ScreenRect(screen).Contains(point);
    }
};

bool Usable(const GameObject& o) { return o.ActiveSelf() && !o.IsDestroyPending(); }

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

// Active canvases of this scene, top-most first: higher sorting order, then later in the scene.
// They come from the list of awake canvases, each placed by its path from its root (child
// positions, then its place among its object's components, before the object's children).
// The scratch lists are reused and sorted by insertion (few canvases), so a frame's hit test
// allocates nothing once warm.
const std::vector<Canvas*>& UiHitTester::CanvasesTopFirst() const {
    canvases_.clear();
    placed_.clear();
    path_.clear();
    for (Canvas* canvas : Canvas::Listed()) {
        std::size_t begin = path_.size();
        if (Place(*canvas)) placed_.push_back({canvas, begin, path_.size()});
        else path_.resize(begin);
    }
    auto above = [this](const Placed& a, const Placed& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder > b.canvas->sortingOrder;
        auto at = [this](std::size_t i) { return path_.begin() + static_cast<std::ptrdiff_t>(i); };
        return std::lexicographical_compare(at(b.begin), at(b.end), at(a.begin), at(a.end));
    };
    for (std::size_t i = 1; i < placed_.size(); ++i)
        for (std::size_t j = i; j > 0 && above(placed_[j], placed_[j - 1]); --j)
            std::swap(placed_[j], placed_[j - 1]);
    for (const Placed& p : placed_) canvases_.push_back(p.canvas);
    return canvases_;
}

// Appends the canvas's path from its root; false when it is not shown in this scene (an
// inactive object on the way, a root being destroyed or of another scene).
bool UiHitTester::Place(const Canvas& canvas) const {
    const GameObject* object = canvas.gameObject();
    if (!object) return false;
    const auto begin = static_cast<std::ptrdiff_t>(path_.size());
    const auto& components = object->Components();
    auto own =
        std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &canvas; });
    path_.push_back(static_cast<int>(own - components.begin()) - static_cast<int>(components.size()));
    const GameObject* o = object;
    for (; o->Parent(); o = o->Parent()) {
        if (!o->ActiveSelf()) return false;
        const auto& siblings = o->Parent()->Children();
        path_.push_back(static_cast<int>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
    }
    if (!o->ActiveSelf() || o->IsDestroyPending()) return false;
    const auto& roots = scene_.Roots();
    auto root = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == o; });
    if (root == roots.end()) return false;
    path_.push_back(static_cast<int>(root - roots.begin()));
    std::reverse(path_.begin() + begin, path_.end());
    return true;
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
GameObject* UiHitTester::TopmostIn(GameObject& node, const GameObject& canvasRoot, Vec2 point,
                                   Vec2 screen) const {
    if (&node != &canvasRoot && !Usable(node)) return nullptr;
    UiParts parts(node);
    if (&node != &canvasRoot && (parts.LetsRaycastsThrough() || parts.canvas)) return nullptr;
    if (parts.Clips(point, screen)) return nullptr;
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = TopmostIn(**it, canvasRoot, point, screen)) return hit;
    return parts.IsTargetAt(point, screen) ? &node : nullptr;
}

}  // namespace engine
