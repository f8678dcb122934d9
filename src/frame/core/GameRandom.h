#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "frame/core/Singleton.h"

// The one random generator of the game. Seeded from the clock unless a seed is given
// (the command line's --seed N), so that a seeded run plays the same every time.
class GameRandom : public Singleton<GameRandom> {
public:
    // Seeds the generator, and every generator made after a reset of the singletons.
    static void UseSeed(std::uint64_t seed);

    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Uniform in [min, max], in either order of the bounds.
    int RangeInclusive(int min, int max);
    // Uniform in [min, max] for floats.
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    friend class Singleton<GameRandom>;
    GameRandom();

    static inline std::optional<std::uint64_t> seed_;
    std::mt19937_64 engine_;
};
