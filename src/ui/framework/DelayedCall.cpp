#include "ui/framework/DelayedCall.h"

#include "platform/core/Services.h"
#include "platform/tween/TweenRunner.h"

// A tween that drives nothing: only its clock and its completion.
engine::TweenHandle DelayedCall::After(float seconds, std::function<void()> action, bool unscaled) {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    if (!tweens) return {};
    engine::TweenHandle h = tweens->Add(engine::TweenTrack(), seconds, nullptr, {});
    h.SetUnscaledTime(unscaled).OnComplete(std::move(action));
    return h;
}
