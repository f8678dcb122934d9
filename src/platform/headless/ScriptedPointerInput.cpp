/*
 * Replays queued pointer events into per-frame state. The frame loop calls Poll in the Input
 * phase, and Poll feeds events to Apply until one changes the button or the queue is empty; the
 * rest wait for the next frame.
 */
#include "platform/headless/ScriptedPointerInput.h"

#include "platform/core/FrameLoop.h"

namespace engine {

ScriptedPointerInput::ScriptedPointerInput(FrameLoop& loop) : loop_(loop) {
    handlerId_ = loop_.Add(FramePhase::Input, [this] { Poll(); });
}

ScriptedPointerInput::~ScriptedPointerInput() { loop_.Remove(handlerId_); }

void ScriptedPointerInput::Press(Vec2 at) { queue_.push_back({Kind::Press, at}); }
void ScriptedPointerInput::Move(Vec2 to) { queue_.push_back({Kind::Move, to}); }
void ScriptedPointerInput::Release(Vec2 at) { queue_.push_back({Kind::Release, at}); }
void ScriptedPointerInput::Scroll(Vec2 notches) { queue_.push_back({Kind::Wheel, notches}); }

void ScriptedPointerInput::Poll() {
    Vec2 before = position_;
    // These three describe a single frame and start afresh, while held_ lasts until a release.
    down_ = false;
    up_ = false;
    wheel_ = {};
    while (!queue_.empty()) {
        Event event = queue_.front();
        queue_.pop_front();
        if (Apply(event)) break;
    }
    // Covers all moves taken in this frame: from (0, 0) through (3, 0) to (5, 0) gives (5, 0).
    delta_ = position_ - before;
}

bool ScriptedPointerInput::Apply(const Event& event) {
    if (event.kind == Kind::Wheel) {
        wheel_ = wheel_ + event.at;
        return false;
    }
    position_ = event.at;
    // A press while held or a release while up is only a move: the button state is the
    // pointer's, not the script's.
    if (event.kind == Kind::Press && !held_) {
        held_ = down_ = true;
        return true;
    }
    if (event.kind == Kind::Release && held_) {
        held_ = false;
        up_ = true;
        return true;
    }
    return false;
}

}  // namespace engine
