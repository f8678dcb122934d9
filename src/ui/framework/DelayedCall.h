#pragma once

#include <functional>

#include "platform/tween/TweenHandle.h"

// A delayed action held by a tween handle, so its owner can cancel it safely at any time
// (a pooled delay might serve someone else by then).
class DelayedCall {
public:
    // Runs `action` after `seconds` of game time (or of real time when `unscaled`).
    static engine::TweenHandle After(float seconds, std::function<void()> action, bool unscaled = false);
};
