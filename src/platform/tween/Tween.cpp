/*
 * Takes one value through delay, loops and end. Advance uses up the delay, captures the start
 * value once, then applies the eased progress of the current loop. Finish only marks the
 * completion as due, for RunCompletion to run later; Kill with completion runs it at once.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

namespace engine {

Tween::Tween(TweenTrack track, float duration)
    : track_(std::move(track)), duration_(duration > 0 ? duration : 0) {}

void Tween::Renew(TweenTrack track, float duration) {
    std::uint32_t generation = generation_;
    *this = Tween(std::move(track), duration);
    generation_ = generation;
}

void Tween::Release() {
    // The new number makes handles to the old tween stop matching.
    std::uint32_t generation = generation_ + 1;
    *this = Tween(TweenTrack(), 0);
    done_ = true;
    generation_ = generation;
}

void Tween::SetTarget(const void* target, std::weak_ptr<void> life) {
    target_ = target;
    life_ = std::move(life);
    // An unset weak_ptr also reads as expired, so this flag marks tweens that have a life to
    // watch.
    hasLife_ = true;
}

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

bool Tween::TargetAlive() const { return !hasLife_ || !life_.expired(); }

void Tween::Advance(double delta) {
    if (done_) return;
    if (!TargetAlive()) {
        done_ = true;  // the target is gone: stop without a word
        return;
    }
    if (!ConsumeDelay(delta)) return;
    if (!started_) Start();
    elapsed_ += delta;
    // Leftover time carries over: at duration 1, elapsed 1.25 ends a loop and enters the next at
    // 0.25. Zero duration always enters here, so the division below is never by zero.
    while (elapsed_ >= duration_) {
        if (IsLastLoop()) {
            Finish();
            return;
        }
        if (!EndLoop()) return;
        if (duration_ <= 0) return;  // one zero-length loop per update, never a spin
    }
    ApplyAt(loop_, elapsed_ / duration_);
}

bool Tween::ConsumeDelay(double& delta) {
    if (delayLeft_ <= 0) return true;
    delayLeft_ -= delta;
    if (delayLeft_ > 0) return false;
    // The overshoot is played: 0.25 of delay and a delta of 1 leave 0.75.
    delta = -delayLeft_;
    delayLeft_ = 0;
    return true;
}

void Tween::Start() {
    started_ = true;
    track_.Capture(relative_);
}

void Tween::ApplyAt(int loop, double progress) {
    float p = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    if (Reversed(loop)) p = 1 - p;
    track_.Apply(EaseValue(ease_, p));
}

bool Tween::EndLoop() {
    ApplyAt(loop_, 1);
    elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
    // Endless loops only need the parity of the loop count.
    loop_ = loops_ < 0 ? (loop_ + 1) % 2 : loop_ + 1;
    if (onStep_) {
        Callback step = onStep_;  // the callback may replace itself
        step();
    }
    // The step callback may have killed the tween or destroyed its target.
    if (!done_ && !TargetAlive()) done_ = true;
    return !done_;
}

void Tween::Finish() {
    ApplyAt(loop_, 1);
    done_ = true;
    completionDue_ = true;
    if (onStep_) {
        Callback step = onStep_;
        step();
    }
}

void Tween::RunCompletion() {
    if (!completionDue_) return;
    completionDue_ = false;
    if (!onComplete_) return;
    // Moved out first, so the callback may set another without destroying itself while running.
    Callback complete = std::move(onComplete_);
    onComplete_ = nullptr;
    complete();
}

void Tween::Kill(bool complete) {
    if (done_) return;
    if (!complete || !TargetAlive()) {
        done_ = true;
        return;
    }
    if (!started_) Start();
    // The last loop's direction decides the final value: two Yoyo loops end back at the start.
    ApplyAt(loops_ < 0 ? loop_ : loops_ - 1, 1);
    done_ = true;
    completionDue_ = true;
    RunCompletion();
}

}  // namespace engine
