/*
 * Converts between world space and screen pixels for an orthographic view, and keeps the list of
 * awake cameras from which Main chooses. Axes reads the object's world matrix and is the common
 * source for the directions, the view matrix and the screen conversions, so they agree on
 * orientation. Awake and OnDestroy must stay paired, because the list holds plain pointers.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"

namespace engine {
namespace {

// Cameras that are awake, in the order they woke.
std::vector<Camera*>& Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// A vector too short to divide by is returned as it is, so an axis scaled to zero yields no
// infinities.
Vec3 Normalized(Vec3 v) {
    float length = v.Length();
    return length > 1e-12f ? v * (1.0f / length) : v;
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

void Camera::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "enabled", enabled);
    ReadField(j, "orthographicSize", orthographicSize);
    ReadField(j, "near", nearClip);
    ReadField(j, "far", farClip);
}

void Camera::Awake() { Live().push_back(this); }

void Camera::OnDestroy() { std::erase(Live(), this); }

// A tagged camera wins even if it woke later. Without one, waking order decides, and null means no
// camera is usable.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Live()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->gameObject()->CompareTag(kMainTag)) return camera;
        if (!first) first = camera;
    }
    return first;
}

bool Camera::IsActiveAndEnabled() const {
    return enabled && gameObject() && gameObject()->ActiveInHierarchy() && !gameObject()->IsDestroyPending();
}

Vec3 Camera::Position() const { return gameObject() ? gameObject()->Position() : Vec3{}; }

void Camera::Axes(Vec3& right, Vec3& up, Vec3& forward) const {
    const GameObject* o = gameObject();
    if (!o) {
        right = {1, 0, 0}, up = {0, 1, 0}, forward = {0, 0, 1};
        return;
    }
    float m[9];
    o->WorldMatrix(m);
    // The matrix is stored by rows, so each axis is a column: entries 0, 3 and 6 are where local x
    // points. Normalizing removes the scale.
    right = Normalized({m[0], m[3], m[6]});
    up = Normalized({m[1], m[4], m[7]});
    forward = Normalized({m[2], m[5], m[8]});
}

Vec3 Camera::Forward() const {
    Vec3 r, u, f;
    Axes(r, u, f);
    return f;
}

Vec3 Camera::Right() const {
    Vec3 r, u, f;
    Axes(r, u, f);
    return r;
}

Vec3 Camera::Up() const {
    Vec3 r, u, f;
    Axes(r, u, f);
    return u;
}

float Camera::PitchDegrees() const {
    // Rounding can push the component slightly past 1, where asin would return NaN. A forward y of
    // -0.5 gives 30 degrees.
    float down = std::clamp(-Forward().y, -1.0f, 1.0f);
    return std::asin(down) * 180.0f / 3.14159265358979f;
}

glm::mat4 Camera::View() const {
    Vec3 r, u, f;
    Axes(r, u, f);
    Vec3 p = Position();
    // Rows: camera right, up and backward (glm's eye space looks along -z).
    glm::mat4 view(1.0f);
    // glm indexes by column, so each line holds what one world coordinate adds to right, up and
    // backward. The last column moves the camera's position to the origin; a point 10 units ahead
    // ends up at z -10.
    view[0] = {r.x, u.x, -f.x, 0};
    view[1] = {r.y, u.y, -f.y, 0};
    view[2] = {r.z, u.z, -f.z, 0};
    view[3] = {-Dot(r, p), -Dot(u, p), Dot(f, p), 1};
    return view;
}

glm::mat4 Camera::Projection(float aspect) const {
    float h = orthographicSize, w = orthographicSize * aspect;
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
}

glm::mat4 Camera::ViewProjection(float aspect) const { return Projection(aspect) * View(); }

Vec2 Camera::ScreenSize() {
    const Device* device = Services::Get().device;
    Device fallback;
    const Device& d = device ? *device : fallback;
    return {static_cast<float>(d.ScreenWidth()), static_cast<float>(d.ScreenHeight())};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreenPoint(world, ScreenSize()); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ScreenToWorldPoint(screen, ScreenSize()); }

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    glm::vec4 clip = ViewProjection(aspect) * glm::vec4(ToGlm(world), 1.0f);
    // No division by w is needed, as it stays 1 in an orthographic projection. Depth is measured
    // from the camera's position rather than the near plane, which lets ScreenToWorldPoint take
    // this result back unchanged.
    float depth = Dot(world - Position(), Forward());
    return {(clip.x + 1) * 0.5f * screenSize.x, (clip.y + 1) * 0.5f * screenSize.y, depth};
}

// Undoes the projection directly from the axes, without inverting a matrix. On a 1920 by 1080
// screen, x = 1440 gives nx = 0.5, which at size 5 is 0.5 * 5 * 1.78, about 4.44 units to the
// right. A zero dimension counts as the middle of the view.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
    Vec3 r, u, f;
    Axes(r, u, f);
    float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
    float nx = screenSize.x > 0 ? screen.x / screenSize.x * 2 - 1 : 0;
    float ny = screenSize.y > 0 ? screen.y / screenSize.y * 2 - 1 : 0;
    return Position() + r * (nx * orthographicSize * aspect) + u * (ny * orthographicSize) + f * screen.z;
}

// Rays from different pixels are parallel: the pixel shifts the origin, while the direction stays
// the camera's forward.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return Ray{ScreenToWorldPoint({screen.x, screen.y, nearClip}), Forward()};
}

}  // namespace engine
