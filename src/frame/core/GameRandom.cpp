/*
 * Draws every value from one engine_, so with a fixed seed the results depend on the order and
 * kind of the calls.
 */
#include "frame/core/GameRandom.h"

#include <chrono>
#include <utility>

namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

GameRandom::GameRandom() : engine_(seed_ ? *seed_ : ClockSeed()) {}

void GameRandom::UseSeed(std::uint64_t seed) {
    seed_ = seed;
    // seed_ is set first, so an instance created by this call already starts from it; an existing
    // one is reseeded here.
    Instance().engine_.seed(seed);
}

int GameRandom::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

int GameRandom::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(engine_);
}

float GameRandom::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Closed interval: draw on a grid that includes both ends.
    constexpr std::uint64_t kSteps = 1u << 24;
    float f = static_cast<float>(std::uniform_int_distribution<std::uint64_t>(0, kSteps)(engine_)) / kSteps;
    return min + (max - min) * f;
}
