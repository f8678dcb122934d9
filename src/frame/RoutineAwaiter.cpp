/*
 * Records the awaited routine in the suspending coroutine's promise, stamped with the current
 * frame.
 */
#include "frame/RoutineAwaiter.h"

#include "frame/RoutineWait.h"

void RoutineAwaiter::await_suspend(Routine::Handle h) const {
    RoutineWait wait = RoutineWait::Begin(RoutineWait::Kind::Routine);
    wait.routine = routine;
    h.promise().wait = wait;
}
