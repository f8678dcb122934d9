#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace engine {

class GameObject;

// A caller's grip on a tween. It never owns the tween: once the tween has ended, been
// killed or lost its target, the handle reads inactive and every call is a no-op.
// Settings are chained: runner.DoMove(go, to, 1).SetEase(Ease::Linear).OnComplete(f).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween)
        : tween_(tween), generation_(tween ? tween->Generation() : 0) {}

    bool IsActive() const;
    // True once the delay is over and the tween has read its start value.
    bool IsPlaying() const;
    // Stops the tween; with `complete` it jumps to the final value and runs the completion.
    void Kill(bool complete = false);

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time: the tween ignores the time scale (windows animate while the game is paused).
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    TweenHandle& SetRelative(bool relative = true);
    // Ties the tween to an object: it stops quietly when the object is destroyed, and
    // TweenRunner::KillTweensOf(object) finds it.
    TweenHandle& SetLink(const GameObject* object);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnStepComplete(std::function<void()> callback);

private:
    // The tween while it is still the one this handle was given, not a later reuse of it.
    std::shared_ptr<Tween> Lock() const;
    template <typename F>
    TweenHandle& With(F f) {
        if (auto t = Lock(); t && t->IsActive()) f(*t);
        return *this;
    }

    std::weak_ptr<Tween> tween_;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
