/*
 * Parks a routine by storing a real-time wait in its promise.
 */
#include "frame/WaitRealSeconds.h"

#include "frame/RoutineWait.h"

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait::Begin(RoutineWait::Kind::RealTime, seconds);
}
