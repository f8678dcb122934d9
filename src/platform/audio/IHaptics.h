#pragma once

namespace engine {

// The haptic patterns a phone offers; how each maps onto a device's vibrator is the
// backend's business.
enum class HapticTypes : int {
    Selection = 0,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Haptic(HapticTypes type) = 0;
};

}  // namespace engine
