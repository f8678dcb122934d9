#pragma once

#include <vector>

#include "platform/core/Vec3.h"

namespace engine {

// A Catmull-Rom curve through its points, sampled into a polyline so that a fraction of
// its length maps to a point: a tween along it moves at constant speed.
class TweenPath {
public:
    // `resolution`: samples per segment between two consecutive points (at least 1).
    TweenPath() = default;
    TweenPath(const std::vector<Vec3>& points, int resolution);
    // The curve through other points, in the buffers of the last one.
    void Rebuild(const std::vector<Vec3>& points, int resolution);

    // The point at `fraction` (clamped to [0, 1]) of the way along the curve.
    Vec3 At(float fraction) const;
    float Length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

private:
    void Sample(const std::vector<Vec3>& points, int resolution);

    std::vector<Vec3> samples_;
    std::vector<float> cumulative_;  // length from the first sample to each sample
};

}  // namespace engine
