/*
 * Maps linear progress to eased progress with one polynomial per curve. EaseValue settles both
 * ends first, so the curves run only strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

namespace engine {

namespace {

float InOutQuad(float t) {
    if (t < 0.5f) return 2 * t * t;
    // The second half mirrors the first: 0.75 gives u = 0.25 and a result of 0.875.
    float u = 1 - t;
    return 1 - 2 * u * u;
}

float InOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    float u = 1 - t;
    return 1 - 4 * u * u * u;
}

float OutBack(float t) {
    constexpr float s = 1.70158f;
    float u = t - 1;
    // At t = 0.5 this gives about 1.088, already past the end.
    return 1 + u * u * ((s + 1) * u + s);
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: return InOutCubic(t);
        case Ease::OutBack: return OutBack(t);
    }
    return t;
}

}  // namespace engine
