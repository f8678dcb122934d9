/*
 * Suspends a routine by storing a real-time wait in its promise.
 */
#include "frame/core/WaitRealSeconds.h"

#include "frame/core/RoutineWait.h"

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait::Begin(RoutineWait::Kind::RealTime, seconds);
}
