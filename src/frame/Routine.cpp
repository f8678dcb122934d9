/*
 * Fills in the wait record that each co_await leaves in the suspended coroutine's promise, and
 * manages ownership of the coroutine frame. The awaiters stamp the current frame and, for timed
 * waits, a deadline; nothing here resumes a routine. An exception that escapes a routine is logged
 * and goes no further.
 */
#include "frame/Routine.h"

#include <exception>
#include <utility>

#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace {

RoutineWait MakeWait(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    if (const engine::FrameClock* clock = engine::Services::Get().clock) wait.frame = clock->FrameCount();
    return wait;
}

RoutineWait MakeTimeWait(RoutineWait::Kind kind, float seconds) {
    RoutineWait wait = MakeWait(kind);
    const engine::FrameClock* clock = engine::Services::Get().clock;
    // The deadline has to use the clock of its kind: at game time 12, WaitSeconds{3} waits until
    // 15.
    double now = !clock ? 0 : kind == RoutineWait::Kind::GameTime ? clock->Time() : clock->UnscaledTime();
    wait.until = now + seconds;
    return wait;
}

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends; the game goes on.
    try {
        // Rethrown only to reach its type, as current_exception gives an opaque pointer.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("Routine failed: unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // A coroutine still owned here would leak if its handle were just overwritten.
        if (frame_) frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
        id_ = other.id_;
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

// Emptying frame_ keeps the destructor from destroying a coroutine the caller now owns; id_ stays
// for GetHandle.
Routine::Handle Routine::Release() { return std::exchange(frame_, {}); }

void WaitFrame::await_suspend(Routine::Handle h) const { h.promise().wait = MakeWait(RoutineWait::Kind::Frame); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = MakeTimeWait(RoutineWait::Kind::GameTime, seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = MakeTimeWait(RoutineWait::Kind::RealTime, seconds);
}

void RoutineAwaiter::await_suspend(Routine::Handle h) const {
    RoutineWait wait = MakeWait(RoutineWait::Kind::Routine);
    wait.routine = routine;
    h.promise().wait = wait;
}
