#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a tween drives: `capture` reads the start value once, when the tween starts after
// its delay (with `relative` the end becomes start + end); `apply` sets the value for a
// progress where 0 is the start and 1 the end (eases may overshoot).
struct TweenTrack {
    std::function<void(bool relative)> capture;
    std::function<void(float progress)> apply;
};

// A track that interpolates start + (end - start) * progress of any value with + - and * float.
template <typename T, typename Get, typename Set>
TweenTrack LerpTrack(Get get, Set set, T end) {
    auto range = std::make_shared<std::pair<T, T>>(T{}, end);
    return TweenTrack{
        [range, get](bool relative) {
            range->first = get();
            if (relative) range->second = range->first + range->second;
        },
        [range, set](float p) { set(range->first + (range->second - range->first) * p); },
    };
}

}  // namespace engine
