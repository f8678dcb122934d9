#pragma once

#include <vector>

#include "platform/audio/IHaptics.h"

namespace engine {

// Headless haptics: vibrates nothing and keeps the patterns asked for.
class RecordingHaptics : public IHaptics {
public:
    void Haptic(HapticTypes type) override { played_.push_back(type); }

    const std::vector<HapticTypes>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<HapticTypes> played_;
};

}  // namespace engine
