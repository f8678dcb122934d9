/*
 * Maps each haptic type to a strength and a duration and plays it on a single device opened at
 * construction. A null haptic_ stands for no usable device and turns Haptic into a no-op.
 */
#include "platform/sdl/SdlHaptics.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct Rumble {
    float strength;
    Uint32 millis;
};

// Impacts are short taps, outcomes a little longer; strength follows the name.
Rumble RumbleOf(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection: return {0.2f, 10};
        case HapticTypes::Success: return {0.5f, 40};
        case HapticTypes::Warning: return {0.6f, 60};
        case HapticTypes::Failure: return {0.8f, 80};
        case HapticTypes::LightImpact: return {0.3f, 20};
        case HapticTypes::MediumImpact: return {0.5f, 25};
        case HapticTypes::HeavyImpact: return {0.8f, 30};
        // The strongest of the set but among the shortest, so it feels like a sharp knock.
        case HapticTypes::RigidImpact: return {1.0f, 15};
        case HapticTypes::SoftImpact: return {0.25f, 35};
        // Falls through to a zero duration, which Haptic does not play.
        case HapticTypes::None: break;
    }
    return {0, 0};
}

}  // namespace

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    haptic_ = SDL_HapticOpen(0);
    // A device that opens but cannot rumble is closed again, so a non-null haptic_ is ready to
    // play.
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
    if (haptic_) Log::Info(std::string("Haptics: ") + SDL_HapticName(0));
}

SdlHaptics::~SdlHaptics() {
    if (haptic_) SDL_HapticClose(haptic_);
}

void SdlHaptics::Haptic(HapticTypes type) {
    Rumble r = RumbleOf(type);
    if (haptic_ && r.millis > 0) SDL_HapticRumblePlay(haptic_, r.strength, r.millis);
}

}  // namespace engine
