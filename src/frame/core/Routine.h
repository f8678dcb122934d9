#pragma once

#include <coroutine>
#include <cstdint>

#include "frame/core/RoutineFrames.h"
#include "frame/core/RoutineHandle.h"
#include "frame/core/RoutineWait.h"

// The return type of a game routine (a C++20 coroutine):
//
//     Routine Co_Fade(float seconds) {
//         co_await WaitSeconds{seconds};
//         co_await CoDelegator::Instance().Coroutine(Co_Other());  // resumes the frame after it ends
//     }
//
// Calling a routine function creates it without running any of it; CoDelegator::Coroutine
// starts it. Move-only: the object owns the coroutine until it is handed over.
class Routine {
public:
    struct promise_type {
        promise_type() : id(++lastId) {}
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) { RoutineFrames::Free(frame, size); }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stays suspended at the end so that CoDelegator sees it is done and frees it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        std::uint64_t id;
        RoutineWait wait;

    private:
        static inline std::uint64_t lastId = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(other.frame_), id_(other.id_) { other.frame_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False once handed to CoDelegator (or when empty).
    explicit operator bool() const { return static_cast<bool>(frame_); }
    // The handle the routine will have once started. It stays with this object after a
    // move, so a caller that kept the object can still stop the started routine by it.
    RoutineHandle GetHandle() const { return RoutineHandle{id_}; }
    // Gives up ownership of the coroutine (used by CoDelegator).
    Handle Release();

private:
    explicit Routine(Handle frame) : frame_(frame), id_(frame.promise().id) {}

    Handle frame_;
    std::uint64_t id_ = 0;
};
