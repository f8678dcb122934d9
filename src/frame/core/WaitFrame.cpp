/*
 * Suspends a routine by storing a frame wait in its promise.
 */
#include "frame/core/WaitFrame.h"

#include "frame/core/RoutineWait.h"

void WaitFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait::Begin(RoutineWait::Kind::Frame);
}
