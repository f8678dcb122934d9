#pragma once

#include <coroutine>
#include <cstdint>
#include <string>

// A handle to a started routine. It is a plain id, so it may be copied, kept and asked
// about after the routine has ended (CoDelegator::IsRunning). Id 0 names no routine.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool Valid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for. The frame and the deadline are taken when it
// suspends; CoDelegator decides on each frame whether the wait is over.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, Routine };
    Kind kind = Kind::Frame;
    std::int64_t frame = 0;       // frame count at suspension; every wait lasts past it
    double until = 0;             // deadline in game or real seconds
    RoutineHandle routine;        // the awaited routine
};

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

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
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

// co_await WaitFrame{}: resume on the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitSeconds{s}: resume on the first later frame at which s seconds of game
// (scaled) time have passed. Zero or less waits one frame.
struct WaitSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitRealSeconds{s}: as WaitSeconds, in real (unscaled) time.
struct WaitRealSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await handle: resume on the frame after the awaited routine has ended (or has been
// stopped). A handle that names no running routine resumes on the next frame.
struct RoutineAwaiter {
    RoutineHandle routine;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline RoutineAwaiter operator co_await(RoutineHandle handle) { return RoutineAwaiter{handle}; }
