/*
 * Records the awaited routine's id in the suspending routine's promise, where the scheduler reads
 * it.
 */
#include "frame/core/RoutineAwaiter.h"

#include "frame/core/RoutineWait.h"

void RoutineAwaiter::await_suspend(Routine::Handle h) const {
    RoutineWait wait = RoutineWait::Begin(RoutineWait::Kind::Routine);
    wait.routine = routine;
    h.promise().wait = wait;
}
