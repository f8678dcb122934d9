#pragma once

namespace engine {

// Shape of a tween's progress over its duration. OutQuad is the default of every tween.
enum class Ease : int {
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1. OutBack
// overshoots past 1 on the way.
float EaseValue(Ease ease, float t);

}  // namespace engine
