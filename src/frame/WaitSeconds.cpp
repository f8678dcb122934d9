/*
 * Parks a routine by storing a game-time wait in its promise.
 */
#include "frame/WaitSeconds.h"

#include "frame/RoutineWait.h"

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait::Begin(RoutineWait::Kind::GameTime, seconds);
}
