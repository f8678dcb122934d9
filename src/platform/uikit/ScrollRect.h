#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/CallbackList.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace engine {

class GameObject;
class Resources;

// A scroll area: its object's rectangle is the viewport, the child at `content` moves inside
// it. A press that starts inside the viewport and travels further than dragThreshold pixels
// drags the content (and cancels the click of the control under the finger); released, the
// content keeps its speed and slows down by decelerationRate per second; the wheel scrolls
// by wheelStep pixels a notch. The content never leaves the viewport: a content shorter than
// the viewport sits at its top (or left) edge.
class ScrollRect : public ComponentOf<ScrollRect> {
public:
    static constexpr const char* kType = "scrollRect";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);
    void Awake() override;
    void OnDestroy() override;

    std::string content = "content";
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float wheelStep = 120;
    float dragThreshold = 20;

    GameObject* Content() const;
    // Moves the content by `delta` screen pixels, kept inside the viewport; returns the move made.
    Vec2 ScrollBy(Vec2 delta);
    // Back to the top (vertical) and left (horizontal) edge, and stops.
    void ScrollToStart();
    // How far the content is scrolled from its start edge, in pixels (x right, y down).
    Vec2 Offset() const;
    bool IsDragging() const { return dragging_; }
    Vec2 Velocity() const { return velocity_; }
    // Runs once a frame (the frame loop calls it; tests may too).
    void Step(float deltaTime);

    // Fired after every move of the content.
    CallbackList<> onValueChanged;

private:
    Vec2 Clamp(Vec2 delta) const;
    bool PressedInside() const;
    void Drag(float deltaTime);
    void Glide(float deltaTime);

    int loopId_ = 0;
    bool tracking_ = false;
    bool dragging_ = false;
    Vec2 travelled_{};
    Vec2 velocity_{};
};

}  // namespace engine
