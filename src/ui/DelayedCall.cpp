/*
 * Delays an action by tweening a throwaway float from 0 to 1 and using the tween's completion.
 */
#include "ui/DelayedCall.h"

#include <memory>

#include "platform/core/Services.h"
#include "platform/tween/TweenRunner.h"

engine::TweenHandle DelayedCall::After(float seconds, std::function<void()> action, bool unscaled) {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    // Without a tween runner the action is dropped, not run at once.
    if (!tweens) return {};
    auto clock = std::make_shared<float>(0.0f);
    engine::TweenHandle h =
        tweens->DoFloat([clock] { return *clock; }, [clock](float v) { *clock = v; }, 1.0f, seconds);
    h.SetUnscaledTime(unscaled).OnComplete(std::move(action));
    return h;
}
