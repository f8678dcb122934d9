#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTrack.h"

namespace engine {

enum class LoopType : int {
    Restart = 0,  // every loop runs from the start value to the end value
    Yoyo,         // odd loops run backwards
};

// One running animation of one value. Owned by the TweenRunner; callers reach it through
// a TweenHandle. It waits out its delay, reads its start value, then applies the eased
// value every update until its loops are done; its completion then runs once, from
// RunCompletion, which the runner calls after every tween of the frame has moved.
// The runner reuses a tween once it is over; the generation tells handles to the old one apart.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween(TweenTrack track, float duration);

    // Starts afresh on another track, as if newly made, in the same generation.
    void Renew(TweenTrack track, float duration);
    // Lets go of the track and the callbacks, and ends this generation.
    void Release();
    std::uint32_t Generation() const { return generation_; }

    void SetTarget(const void* target, std::weak_ptr<void> life);
    const void* Target() const { return target_; }
    void SetDelay(float seconds) { delayLeft_ = seconds > 0 ? seconds : 0; }
    void SetEase(Ease ease) { ease_ = ease; }
    // `loops` plays in all; -1 loops forever (and never completes).
    void SetLoops(int loops, LoopType type);
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    bool UnscaledTime() const { return unscaled_; }
    // The end is an offset from the start value. Only before the tween has started.
    void SetRelative(bool relative) { relative_ = relative; }
    void OnComplete(Callback callback) { onComplete_ = std::move(callback); }
    // Called at the end of every loop, the last one included, before the completion.
    void OnStepComplete(Callback callback) { onStep_ = std::move(callback); }

    bool IsActive() const { return !done_; }
    bool IsPlaying() const { return !done_ && started_; }
    // Advances by `delta` seconds of the tween's own time (scaled or unscaled).
    void Advance(double delta);
    // Runs the completion of a tween that finished in the last Advance, once.
    void RunCompletion();
    // Stops the tween; with `complete` it first jumps to the final value and runs the
    // completion.
    void Kill(bool complete);

private:
    bool TargetAlive() const;
    bool ConsumeDelay(double& delta);
    void Start();
    bool IsLastLoop() const { return loops_ >= 0 && loop_ + 1 >= loops_; }
    bool Reversed(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    void ApplyAt(int loop, double progress);
    // Ends the current loop; false when a callback killed the tween.
    bool EndLoop();
    void Finish();

    TweenTrack track_;
    double duration_;
    double delayLeft_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    int loop_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool relative_ = false;
    bool started_ = false;
    bool done_ = false;
    bool completionDue_ = false;
    const void* target_ = nullptr;
    bool hasLife_ = false;
    std::weak_ptr<void> life_;
    Callback onComplete_;
    Callback onStep_;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
