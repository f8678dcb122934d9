/*
 * Turns control points into a polyline and looks up positions on it by distance travelled. Rebuild
 * fills the samples and, index for index, their running length; At depends on the two lists
 * matching. Both are cleared rather than replaced, so their capacity carries over.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace engine {

namespace {

// Uniform Catmull-Rom between p1 and p2.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    Vec3 a = p1 * 2;
    Vec3 b = (p2 - p0) * t;
    Vec3 c = (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2;
    Vec3 d = (p1 * 3 - p0 - p2 * 3 + p3) * t3;
    return (a + b + c + d) * 0.5f;
}

}  // namespace

TweenPath::TweenPath(const std::vector<Vec3>& points, int resolution) { Rebuild(points, resolution); }

void TweenPath::Rebuild(const std::vector<Vec3>& points, int resolution) {
    samples_.clear();
    cumulative_.clear();
    Sample(points, std::max(1, resolution));
    cumulative_.reserve(samples_.size());
    float total = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        if (i > 0) total += (samples_[i] - samples_[i - 1]).Length();
        cumulative_.push_back(total);
    }
}

void TweenPath::Sample(const std::vector<Vec3>& points, int resolution) {
    // With no points, n - 1 would wrap around and back() would be invalid.
    if (points.empty()) return;
    std::size_t n = points.size();
    samples_.reserve((n - 1) * resolution + 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The end points stand in for the missing neighbours at both ends.
        Vec3 p0 = points[i == 0 ? 0 : i - 1];
        Vec3 p3 = points[std::min(i + 2, n - 1)];
        // Stops short of t = 1, which is the next segment's first sample; three points at
        // resolution 10 give 21 samples, counting the final point added below.
        for (int s = 0; s < resolution; ++s)
            samples_.push_back(CatmullRom(p0, points[i], points[i + 1], p3, float(s) / resolution));
    }
    samples_.push_back(points.back());
}

Vec3 TweenPath::At(float fraction) const {
    if (samples_.empty()) return {};
    float total = Length();
    if (total <= 0 || fraction <= 0) return samples_.front();
    if (fraction >= 1) return samples_.back();
    float target = fraction * total;
    // Finds the first sample beyond the target. With lengths 0, 2, 6 and fraction 0.5, target is
    // 3, i is 2 and t is 0.25. The first length is 0 and never exceeds the target, so i - 1 is
    // valid.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
    std::size_t i = static_cast<std::size_t>(it - cumulative_.begin());
    if (i >= samples_.size()) return samples_.back();
    float span = cumulative_[i] - cumulative_[i - 1];
    float t = span > 0 ? (target - cumulative_[i - 1]) / span : 0;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

}  // namespace engine
