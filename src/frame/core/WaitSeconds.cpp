/*
 * Suspends a routine by storing a game-time wait in its promise.
 */
#include "frame/core/WaitSeconds.h"

#include "frame/core/RoutineWait.h"

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait::Begin(RoutineWait::Kind::GameTime, seconds);
}
