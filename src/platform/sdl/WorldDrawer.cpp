/*
 * Flattens the scene tree into draw items, sorts them back to front and paints them through the
 * camera and viewport. Draw fills both lists but paints only items_; DrawRaised paints raised_
 * later from the same stored pointers. It therefore has to follow Draw while the components, the
 * camera and the viewport passed in are still alive.
 */
#include "platform/sdl/WorldDrawer.h"

#include <algorithm>

#include "platform/core/ShownText.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/WorldText.h"
#include "platform/sdl/ImageDrawer.h"
#include "platform/sdl/TextDrawer.h"
#include "platform/sdl/Viewport.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/RectTransform.h"

namespace engine {

void WorldDrawer::Draw(const Scene& scene, const Viewport& view) {
    // Cleared before the camera check, so without a camera DrawRaised has nothing left from an
    // earlier frame.
    items_.clear();
    raised_.clear();
    camera_ = Camera::Main();
    if (!camera_) return;
    view_ = &view;
    // orthographicSize is half the visible height in world units: a screen 1920 high at size 5
    // gives 192 design pixels per unit. The lower bound avoids a division by zero.
    pixelsPerUnit_ = view.screen.y / (2 * std::max(camera_->orthographicSize, 1e-3f));
    for (const auto& root : scene.Roots())
        if (!root->IsDestroyPending()) Collect(*root);
    // Greater depth is painted first, then lower order. Full ties keep the order of collection, a
    // parent before its children, which is why the sort is stable.
    auto farFirst = [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    };
    std::stable_sort(items_.begin(), items_.end(), farFirst);
    std::stable_sort(raised_.begin(), raised_.end(), farFirst);
    for (const Item& item : items_) DrawItem(item);
}

void WorldDrawer::DrawRaised() {
    for (const Item& item : raised_) DrawItem(item);
}

void WorldDrawer::Collect(const GameObject& node) {
    // Returning here skips the whole subtree, not just this node.
    if (!node.ActiveSelf() || node.IsDestroyPending() || node.GetComponent<Canvas>()) return;
    float depth = 0;
    Project(node.Position(), &depth);
    // All components of a node share the depth of its origin. The fixed orders put text (1000)
    // over sprites of lower order at that depth, and bursts (2000) over text.
    for (const auto& c : node.Components()) {
        if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
            (s->sortingLayer > 0 ? raised_ : items_).push_back({s->sortingLayer, depth, s->sortingOrder, s});
        else if (dynamic_cast<const WorldText*>(c.get())) items_.push_back({0, depth, 1000, c.get()});
        else if (dynamic_cast<const ParticleBurst*>(c.get()) && !node.GetComponent<RectTransform>())
            items_.push_back({0, depth, 2000, c.get()});
    }
    for (const GameObject* child : node.Children()) Collect(*child);
}

Vec2 WorldDrawer::Project(Vec3 world, float* depth) const {
    Vec3 s = camera_->WorldToScreenPoint(world, view_->screen);
    if (depth) *depth = s.z;
    return {s.x, s.y};
}

void WorldDrawer::DrawItem(const Item& item) {
    const GameObject& o = *item.component->gameObject();
    if (const auto* s = dynamic_cast<const SpriteRenderer*>(item.component)) {
        if (!s->sprite) return;
        const Sprite& sp = *s->sprite;
        float w = sp.size.x / 100;
        float h = sp.size.y / 100;
        // The pivot is a fraction of the size: a 200 x 100 sprite with pivot 0.5, 0.5 spans -1 to
        // 1 by -0.5 to 0.5 units.
        float x0 = -sp.pivot.x * w;
        float y0 = -sp.pivot.y * h;
        Vec2 corners[4];  // lower left, lower right, upper right, upper left, in design pixels
        const Vec3 local[4] = {{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}};
        for (int i = 0; i < 4; ++i) corners[i] = view_->ToOutput(Project(o.TransformPoint(local[i])));
        images_.DrawQuad(s->sprite.get(), corners, s->color);
        return;
    }
    if (const auto* t = dynamic_cast<const WorldText*>(item.component)) {
        Vec2 at = view_->ToOutput(Project(o.Position()));
        texts_.DrawLabel(ShownText::Of(t->text), t->color, t->size * pixelsPerUnit_ * view_->scale, at);
        return;
    }
    // Collect queues only three kinds of component, so what is left here is a burst and the static
    // cast holds.
    const auto& burst = static_cast<const ParticleBurst&>(*item.component);
    for (const auto& p : burst.Particles()) {
        float life = burst.Life(p);
        Vec2 q = view_->ToOutput(Project(o.TransformPoint({p.offset.x, p.offset.y, 0})));
        // Particles shrink and fade with life: at 0.5 one has 0.7 of its size and half its alpha.
        float size = burst.size * (0.4f + 0.6f * life) * pixelsPerUnit_ * view_->scale;
        Color color = burst.color;
        color.a *= life;
        images_.DrawSprite(burst.sprite.get(), {q.x - size / 2, q.y - size / 2, size, size}, color);
    }
}

}  // namespace engine
