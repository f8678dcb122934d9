/*
 * Turns a scene into a list of draw calls, and sends that list to SDL only when asked. Record
 * fills the second of two lists through the drawers bound to it and compares it with the first;
 * Replay paints it and swaps the contents, so the painted frame becomes the one to compare with.
 * The canvas walk goes depth first, handing alpha down as an argument and keeping clips on a
 * stack. It reads view_, camera_ and worldCanvas_ as shared state, so these must be set before a
 * node is drawn.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/RectMask.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"

namespace engine {
namespace {

bool Visible(const GameObject& o) { return o.ActiveSelf() && !o.IsDestroyPending(); }

constexpr SDL_Color kLetterbox{43, 29, 20, 255};
constexpr SDL_Color kSky{158, 216, 240, 255};

}  // namespace

// Members are built in the order the header declares them: the lists, atlas_ and texts_ must stay
// above the drawers that are handed them, and the drawers above world_.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      atlas_(renderer),
      texts_(renderer),
      images_(lists_[1], atlas_),
      textDrawer_(lists_[1], texts_),
      world_(images_, textDrawer_) {}

bool SceneRenderer::Record(const Scene& scene, const Viewport& view, int outputWidth, int outputHeight) {
    view_ = view;
    texts_.NextFrame();
    lists_[1].Begin(outputWidth, outputHeight);
    DrawBackground(outputWidth, outputHeight);
    world_.Draw(scene, view);
    DrawCanvases(scene);
    lists_[1].End();
    // texturesAtShown_ starts at -1, which no real count equals, so the first frame counts as
    // changed even if both lists are empty.
    return !(lists_[0] == lists_[1]) || TexturesCreated() != texturesAtShown_;
}

void SceneRenderer::Replay() {
    lists_[1].Replay(renderer_);
    // The drawers hold the recording list: the contents move, not the lists.
    std::swap(lists_[0], lists_[1]);
    texturesAtShown_ = TexturesCreated();
}

// The sky fills the design screen and the bars what is left of the output, so each pixel is
// painted once before the scene.
void SceneRenderer::DrawBackground(int outputWidth, int outputHeight) {
    DrawList& list = lists_[1];
    // The bars round inward over the screen. With a screen from x 218.75 to 781.25, they end at
    // 219 and start again at 781, so each overlaps the sky by a quarter pixel and no column is
    // left bare.
    Rect screen = view_.ToOutput(Rect{{0, 0}, view_.screen});
    auto w = static_cast<float>(outputWidth), h = static_cast<float>(outputHeight);
    float left = std::ceil(screen.min.x), right = std::floor(screen.min.x + screen.size.x);
    float top = std::ceil(screen.min.y), bottom = std::floor(screen.min.y + screen.size.y);
    if (left > 0) list.Fill({0, 0, left, h}, kLetterbox);
    if (right < w) list.Fill({right, 0, w - right, h}, kLetterbox);
    if (top > 0) list.Fill({0, 0, w, top}, kLetterbox);
    if (bottom < h) list.Fill({0, bottom, w, h - bottom}, kLetterbox);
    list.Fill({screen.min.x, screen.min.y, screen.size.x, screen.size.y}, kSky);
}

void SceneRenderer::DrawCanvases(const Scene& scene) {
    canvases_.clear();
    for (const auto& root : scene.Roots())
        if (!root->IsDestroyPending()) root->GetComponentsInChildren<Canvas>(canvases_);
    // The sort must be stable to keep scene order on ties: orders 1, 0, 1 draw as second, first,
    // third.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // World canvases lie below every screen canvas, as the hit test sees them.
    camera_ = Camera::Main();
    // NodeRect projects through camera_ whenever worldCanvas_ is set, so without a main camera
    // these canvases are skipped.
    if (camera_)
        for (const Canvas* canvas : canvases_)
            if (canvas->IsWorld()) {
                worldCanvas_ = canvas;
                DrawCanvas(*canvas);
            }
    // Cleared before the screen canvases, or NodeRect would project their rects through the camera
    // and DrawNode would leave out their sprites.
    worldCanvas_ = nullptr;
    world_.DrawRaised();
    for (const Canvas* canvas : canvases_)
        if (!Canvas::WorldCanvasOf(canvas->gameObject())) DrawCanvas(*canvas);
}

void SceneRenderer::DrawCanvas(const Canvas& canvas) {
    const GameObject& root = *canvas.gameObject();
    // The walk starts at the canvas, so the groups above it are multiplied in here: 0.5 and 0.8
    // give 0.4. The canvas's own group is left to DrawNode, or it would count twice.
    float alpha = 1;
    for (const GameObject* p = root.Parent(); p; p = p->Parent())
        if (const auto* g = p->GetComponent<AlphaGroup>()) alpha *= g->alpha;
    DrawNode(root, root, alpha);
}

Rect SceneRenderer::NodeRect(const GameObject& node) const {
    const auto* rt = node.GetComponent<RectTransform>();
    if (!worldCanvas_) return rt ? rt->ScreenRect(view_.screen) : Rect{{0, 0}, view_.screen};
    if (!rt) return {};
    // The rect's corners in the canvas plane, into the world, onto the screen; seen at an
    // angle the rect stays upright and takes the projected corners' bounds.
    Rect local = rt->ScreenRect(view_.screen);
    const GameObject& plane = *worldCanvas_->gameObject();
    Vec3 a = camera_->WorldToScreenPoint(plane.TransformPoint({local.min.x, local.min.y, 0}), view_.screen);
    Vec3 b = camera_->WorldToScreenPoint(
        plane.TransformPoint({local.min.x + local.size.x, local.min.y + local.size.y, 0}), view_.screen);
    // Either corner may come out lower on an axis after projection. With a.y 300 and b.y 200, lo.y
    // is 200 and the height 100, never negative.
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {lo, hi - lo};
}

void SceneRenderer::DrawNode(const GameObject& node, const GameObject& canvasRoot, float alpha) {
    // A canvas below the root ends the walk, since DrawCanvases goes through the collected
    // canvases itself. The root must be let through or nothing would be drawn.
    if (!Visible(node) || (&node != &canvasRoot && node.GetComponent<Canvas>())) return;
    if (const auto* group = node.GetComponent<AlphaGroup>()) alpha *= group->alpha;
    // Returning here drops the children too, so a group faded to 0 costs no work below it.
    if (alpha <= 0.003f) return;
    Rect rect = NodeRect(node);
    if (const auto* image = node.GetComponent<Image>()) images_.Draw(*image, rect, alpha, view_);
    if (const auto* text = node.GetComponent<Text>()) textDrawer_.Draw(*text, rect, alpha, view_);
    if (const auto* sprite = node.GetComponent<SpriteRenderer>(); sprite && !worldCanvas_)
        DrawSprite(*sprite, alpha);
    bool masked = node.GetComponent<RectMask>() != nullptr;
    // Pushed after the node's own image and text, so a mask cuts its children and its burst but
    // not itself. The burst comes after the children and lies above them.
    if (masked) PushClip(rect);
    for (const GameObject* child : node.Children()) DrawNode(*child, canvasRoot, alpha);
    if (const auto* burst = node.GetComponent<ParticleBurst>()) DrawParticles(*burst, rect, alpha);
    if (masked) PopClip();
}

void SceneRenderer::DrawParticles(const ParticleBurst& burst, const Rect& rect, float alpha) {
    Vec2 c = rect.Center();
    for (const auto& p : burst.Particles()) {
        float life = burst.Life(p);
        // Size shrinks to four tenths as life runs out, while alpha goes to zero: size 10 at life
        // 0.5 and scale 2 gives 14 output pixels at half the alpha.
        float size = burst.size * (0.4f + 0.6f * life) * view_.scale;
        Vec2 at = view_.ToOutput(c + p.offset);
        Color color = burst.color;
        color.a *= alpha * life;
        images_.DrawSprite(burst.sprite.get(), {at.x - size / 2, at.y - size / 2, size, size}, color);
    }
}

// The sprite's quad goes up its transforms to the nearest rect, whose local units are pixels
// times the scales above it; a model tilted for the world camera is shown as it is seen there.
void SceneRenderer::DrawSprite(const SpriteRenderer& s, float alpha) {
    const GameObject& o = *s.gameObject();
    // The search starts at the parent, so a rect on the sprite's own object is not used.
    const GameObject* anchor = o.Parent();
    while (anchor && !anchor->GetComponent<RectTransform>()) anchor = anchor->Parent();
    if (!s.sprite || !anchor) return;
    const RectTransform& frame = *anchor->GetComponent<RectTransform>();
    const Sprite& sp = *s.sprite;
    // The pivot is a fraction of the size and lands on the local origin: a 200 by 100 sprite with
    // pivot 0.5, 0.5 spans -1 to 1 across and -0.5 to 0.5 up.
    float w = sp.size.x / 100, h = sp.size.y / 100;
    float x0 = -sp.pivot.x * w, y0 = -sp.pivot.y * h;
    const Vec3 local[4] = {{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        // Each corner goes to the world and back into the anchor by itself, so a turned sprite
        // keeps its shape; depth is then dropped.
        Vec3 p = anchor->InverseTransformPoint(o.TransformPoint(local[i]));
        corners[i] = view_.ToOutput(frame.LocalToScreen({p.x, p.y}, view_.screen));
    }
    Color color = s.color;
    color.a *= alpha;
    images_.DrawQuad(s.sprite.get(), corners, color);
}

void SceneRenderer::PushClip(const Rect& designRect) {
    Rect o = view_.ToOutput(designRect);
    SDL_Rect r{static_cast<int>(std::floor(o.min.x)), static_cast<int>(std::floor(o.min.y)),
               static_cast<int>(std::ceil(o.size.x)), static_cast<int>(std::ceil(o.size.y))};
    // The top of the stack is already cut by the masks around it, so one intersection is enough: 0
    // to 100 and 50 to 150 leave 50 to 100. Without overlap a zero-sized clip is still pushed, so
    // that pops match pushes.
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {r.x, r.y, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    lists_[1].Clip(&clips_.back());
}

void SceneRenderer::PopClip() {
    // Needs a matching PushClip, as pop_back on an empty vector is undefined.
    clips_.pop_back();
    lists_[1].Clip(clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine
