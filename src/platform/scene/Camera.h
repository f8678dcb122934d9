#pragma once

#include <glm/mat4x4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Ray.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace engine {

class Resources;

// An orthographic camera placed by its object's world transform.
//
// Axes: the world is left-handed with x to the right, y up and z forward (away from the
// viewer); euler angles are degrees applied z, then x, then y, as everywhere in the scene.
// The camera looks along its local +z; its local +x is screen right and local +y screen up,
// so a positive x rotation pitches it down. Scale on the camera's object is ignored.
//
// Screen points are pixels of the Device screen size with the origin at the lower left and
// y up (as the pointer and the interface kit); their z is the depth along the view direction
// from the camera's position.
//
// ViewProjection maps world points to OpenGL clip space (x, y in -1..1 across the view,
// z -1 at `near` and 1 at `far`); the eye space in between is glm's right-handed one, so the
// camera's local z is negated there.
class Camera : public ComponentOf<Camera> {
public:
    static constexpr const char* kType = "camera";
    static constexpr const char* kMainTag = "MainCamera";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);
    void Awake() override;
    void OnDestroy() override;

    bool enabled = true;
    float orthographicSize = 5;  // half the view height in world units
    float nearClip = 0.3f;       // "near" in templates
    float farClip = 1000;        // "far" in templates

    // The enabled, active camera tagged "MainCamera", else the first enabled and active one.
    static Camera* Main();
    bool IsActiveAndEnabled() const;

    Vec3 Position() const;
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    // Downward tilt of the view direction in degrees (0 looking level, 90 straight down).
    float PitchDegrees() const;

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    glm::mat4 ViewProjection(float aspect) const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The world point under a screen point at depth z along the view direction.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // From the screen point on the near plane along the view direction.
    Ray ScreenPointToRay(Vec2 screen) const;

    // The same, for an explicit screen size in pixels.
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;

    static Vec2 ScreenSize();

private:
    // World rotation axes of the object, normalised (right, up, forward).
    void Axes(Vec3& right, Vec3& up, Vec3& forward) const;
};

}  // namespace engine
