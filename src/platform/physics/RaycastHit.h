#pragma once

#include "platform/core/Vec3.h"

namespace engine {

class Collider;
class GameObject;

// What a ray cast hit: the collider, its object (for the tag and the transform), the point,
// the surface normal there and the distance from the ray's origin.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

}  // namespace engine
