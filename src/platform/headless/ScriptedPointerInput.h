#pragma once

#include <deque>

#include "platform/input/IPointerInput.h"

namespace engine {

class FrameLoop;

// Pointer driven by tests and console scripts. Press, Move and Release queue up and reach
// the game at the next Input phase. A frame takes at most one press or release (with the
// moves queued before it), so a press and a release queued together still give the game
// one frame with the pointer down and the next with it up: a full click.
class ScriptedPointerInput final : public IPointerInput {
public:
    explicit ScriptedPointerInput(FrameLoop& loop);
    ~ScriptedPointerInput() override;
    ScriptedPointerInput(const ScriptedPointerInput&) = delete;
    ScriptedPointerInput& operator=(const ScriptedPointerInput&) = delete;

    void Press(Vec2 at);
    void Move(Vec2 to);
    void Release(Vec2 at);
    // Turns the wheel by `notches` where the pointer is.
    void Scroll(Vec2 notches);
    // True while queued events have not reached the game yet.
    bool HasPending() const { return !queue_.empty(); }

    Vec2 Position() const override { return position_; }
    Vec2 Delta() const override { return delta_; }
    bool GetPointerDown() const override { return down_; }
    bool GetPointer() const override { return held_; }
    bool GetPointerUp() const override { return up_; }
    Vec2 Wheel() const override { return wheel_; }

private:
    enum class Kind { Press, Move, Release, Wheel };
    struct Event {
        Kind kind;
        Vec2 at;
    };
    void Poll();
    // Applies one event; true when it changed the button state.
    bool Apply(const Event& event);

    FrameLoop& loop_;
    int handlerId_ = 0;
    std::deque<Event> queue_;
    Vec2 position_{};
    Vec2 delta_{};
    Vec2 wheel_{};
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
};

}  // namespace engine
