#pragma once

#include <SDL.h>

#include "platform/audio/IHaptics.h"

namespace engine {

// Rumble on the first haptic device SDL finds (a pad, a phone's vibrator); without one,
// nothing happens.
class SdlHaptics : public IHaptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Haptic(HapticTypes type) override;

private:
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace engine
