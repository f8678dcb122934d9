/*
 * Stamps a new wait with the current frame and, for timed kinds, a deadline on the matching clock.
 */
#include "frame/core/RoutineWait.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"

RoutineWait RoutineWait::Begin(Kind kind, float seconds) {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    RoutineWait wait;
    wait.kind = kind;
    wait.frame = clock ? clock->FrameCount() : 0;
    // At game time 10, waiting 2 seconds gives 12; without a clock, 2.
    if (kind == Kind::GameTime) wait.until = (clock ? clock->Time() : 0) + seconds;
    if (kind == Kind::RealTime) wait.until = (clock ? clock->UnscaledTime() : 0) + seconds;
    return wait;
}
