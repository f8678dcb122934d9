/*
 * Ensures that one Routine at a time owns a coroutine frame and destroys it unless it was
 * released. An exception that escapes a routine is logged and goes no further.
 */
#include "frame/core/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends; the game goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("Routine failed: unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old frame must be destroyed before its handle is overwritten, or it would leak.
        if (frame_) frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
        id_ = other.id_;
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

// Leaves frame_ empty so the destructor does not destroy a frame that now belongs to the caller.
Routine::Handle Routine::Release() { return std::exchange(frame_, {}); }
