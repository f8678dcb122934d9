#include "platform/uikit/ScrollRect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Device.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Services.h"
#include "platform/input/IPointerInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"
#include "platform/uikit/EventSystem.h"
#include "platform/uikit/RectTransform.h"

namespace engine {
namespace {

// Slower than this (pixels per second) the glide stops.
constexpr float kRestSpeed = 5;

Vec2 ScreenSize() {
    const Device* device = Services::Get().device;
    return device
               ? Vec2{static_cast<float>(device->ScreenWidth()), static_cast<float>(device->ScreenHeight())}
               : Vec2{1080, 1920};
}

bool RectOf(const GameObject* o, Rect& out) {
    const auto* rect = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    out = rect->ScreenRect(ScreenSize());
    return true;
}

bool IsUnder(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// The move along one axis that keeps [lo, hi] covering the viewport [vlo, vhi] (or, when it
// is shorter, its start edge on the viewport's: the top for y, the left for x).
float ClampAxis(float d, float lo, float hi, float vlo, float vhi, bool startIsHigh) {
    if (hi - lo <= vhi - vlo) return startIsHigh ? vhi - hi : vlo - lo;
    return std::fmin(std::fmax(d, vhi - hi), vlo - lo);
}

}  // namespace

void ScrollRect::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "content", content);
    ReadField(j, "horizontal", horizontal);
    ReadField(j, "vertical", vertical);
    ReadField(j, "inertia", inertia);
    ReadField(j, "decelerationRate", decelerationRate);
    ReadField(j, "wheelStep", wheelStep);
    ReadField(j, "dragThreshold", dragThreshold);
}

void ScrollRect::Awake() {
    FrameLoop* loop = Services::Get().loop;
    if (!loop) return;
    // After the event system in the Input phase, so a drag can still cancel this frame's click.
    loopId_ = loop->Add(FramePhase::Input, [this] {
        const FrameClock* clock = Services::Get().clock;
        Step(clock ? clock->UnscaledDeltaTime() : 0);
    });
}

void ScrollRect::OnDestroy() {
    if (FrameLoop* loop = Services::Get().loop; loop && loopId_) loop->Remove(loopId_);
    loopId_ = 0;
}

GameObject* ScrollRect::Content() const { return gameObject() ? gameObject()->Find(content) : nullptr; }

Vec2 ScrollRect::Clamp(Vec2 d) const {
    Rect view, body;
    if (!RectOf(gameObject(), view) || !RectOf(Content(), body)) return {};
    Vec2 out{};
    if (horizontal) out.x = ClampAxis(d.x, body.min.x, body.Max().x, view.min.x, view.Max().x, false);
    if (vertical) out.y = ClampAxis(d.y, body.min.y, body.Max().y, view.min.y, view.Max().y, true);
    return out;
}

Vec2 ScrollRect::ScrollBy(Vec2 delta) {
    GameObject* body = Content();
    auto* rect = body ? body->GetComponent<RectTransform>() : nullptr;
    if (!rect) return {};
    Vec2 d = Clamp(delta);
    if (d.x == 0 && d.y == 0) return d;
    // Screen pixels to the units the content is placed in (windows scale while they open).
    const auto* parent = body->Parent() ? body->Parent()->GetComponent<RectTransform>() : nullptr;
    Vec2 ps = parent ? parent->ScaleOnScreen(ScreenSize()) : Vec2{1, 1};
    float sx = ps.x, sy = ps.y;
    rect->anchoredPosition = rect->anchoredPosition + Vec2{sx != 0 ? d.x / sx : 0, sy != 0 ? d.y / sy : 0};
    onValueChanged.Invoke();
    return d;
}

void ScrollRect::ScrollToStart() {
    velocity_ = {};
    ScrollBy({-1e9f, -1e9f});
}

Vec2 ScrollRect::Offset() const {
    Rect view, body;
    if (!RectOf(gameObject(), view) || !RectOf(Content(), body)) return {};
    return {view.min.x - body.min.x, body.Max().y - view.Max().y};
}

bool ScrollRect::PressedInside() const {
    const IPointerInput* pointer = Services::Get().input;
    Rect view;
    if (!pointer || !RectOf(gameObject(), view) || !view.Contains(pointer->Position())) return false;
    // Only when nothing above the scroll area (another window, a tip) took the press.
    const EventSystem* events = Services::Get().events;
    return !events || IsUnder(events->HitObject(), gameObject());
}

void ScrollRect::Step(float deltaTime) {
    const IPointerInput* pointer = Services::Get().input;
    GameObject* go = gameObject();
    if (!pointer || !go || !go->ActiveInHierarchy()) {
        tracking_ = dragging_ = false;
        return;
    }
    if (pointer->GetPointerDown() && PressedInside()) {
        tracking_ = true;
        dragging_ = false;
        travelled_ = {};
        velocity_ = {};
    }
    // The release frame may still carry the last move of the finger.
    if (tracking_ && (pointer->GetPointer() || pointer->GetPointerUp()) && !pointer->GetPointerDown())
        Drag(deltaTime);
    if (pointer->GetPointerUp()) tracking_ = dragging_ = false;
    if (!tracking_) Glide(deltaTime);
    Vec2 wheel = pointer->Wheel();
    if (wheel.y != 0 || wheel.x != 0) {
        Rect view;
        if (RectOf(go, view) && view.Contains(pointer->Position())) {
            velocity_ = {};
            ScrollBy({wheel.x * wheelStep, -wheel.y * wheelStep});
        }
    }
}

void ScrollRect::Drag(float deltaTime) {
    Vec2 d = Services::Get().input->Delta();
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    travelled_ = travelled_ + Vec2{std::fabs(d.x), std::fabs(d.y)};
    if (!dragging_ && travelled_.x + travelled_.y >= dragThreshold) {
        dragging_ = true;
        // A finger that scrolls the list does not press the row it started on.
        if (EventSystem* events = Services::Get().events) events->CancelPress();
    }
    if (!dragging_) return;
    ScrollBy(d);
    if (deltaTime > 0) velocity_ = velocity_ * 0.5f + d * (0.5f / deltaTime);
}

void ScrollRect::Glide(float deltaTime) {
    if (!inertia || deltaTime <= 0) {
        velocity_ = {};
        return;
    }
    if (std::fabs(velocity_.x) + std::fabs(velocity_.y) < kRestSpeed) {
        velocity_ = {};
        return;
    }
    Vec2 want = velocity_ * deltaTime;
    Vec2 moved = ScrollBy(want);
    // Stopped at an edge: no bounce.
    if (std::fabs(moved.x) < std::fabs(want.x) * 0.5f) velocity_.x = 0;
    if (std::fabs(moved.y) < std::fabs(want.y) * 0.5f) velocity_.y = 0;
    velocity_ = velocity_ * std::pow(decelerationRate, deltaTime);
}

}  // namespace engine
