/*
 * Finds the screen position of a control drawn on a canvas in the world, in two steps: its
 * rectangle's centre on the canvas, then that point through the canvas's transform and the main
 * camera.
 */
#include "view/WorldPoint.h"

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/RectTransform.h"

std::optional<engine::Vec2> WorldPoint::ScreenPointOf(const engine::GameObject* control) {
    if (!control || !control->ActiveInHierarchy()) return std::nullopt;
    const engine::Canvas* canvas = engine::Canvas::WorldCanvasOf(control);
    const auto* rect = control->GetComponent<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main();
    if (!canvas || !rect || !camera) return std::nullopt;
    engine::Vec2 screen = engine::Camera::ScreenSize();
    engine::Vec2 centre = rect->ScreenRect(screen).Center();
    engine::Vec3 world = canvas->gameObject()->TransformPoint({centre.x, centre.y, 0});
    engine::Vec3 at = camera->WorldToScreenPoint(world, screen);
    // Points on the edge still count: on a 1080 wide screen x = 1080 is kept and 1081 gives none.
    if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return std::nullopt;
    return engine::Vec2{at.x, at.y};
}
