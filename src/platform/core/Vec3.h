/*
 * A three-float vector passed by value, with component-wise arithmetic and scaling by a factor on
 * the right. Equality compares exactly, so values that differ only by rounding are unequal.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;

    static Vec3 One() { return {1, 1, 1}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

}  // namespace engine
