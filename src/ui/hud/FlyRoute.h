#pragma once

#include <utility>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vec3.h"

namespace engine {
class GameObject;
}

// Where the flying bonus may fly: a path is clear when, all along it, the bonus (and its
// caption) stay on screen and cover no button of the screen or the world (price buttons
// included) and no figure of the world (a factory's coin, a floor's rate).
class FlyRoute {
public:
    // `bonus` is the flying object; `body` the objects that fly with it and must stay clear.
    FlyRoute(engine::GameObject* bonus, std::vector<engine::GameObject*> body)
        : bonus_(bonus), body_(std::move(body)) {}

    // Takes down where every button on show is now; the paths are judged against that.
    void Survey();
    // What the path (local positions of the bonus, joined by straight lines) costs: each point
    // along it that covers a button or leaves the screen, and less for a figure it hides;
    // 0 for a clear path.
    int Hits(const std::vector<engine::Vec3>& localPath) const;
    // Whether all of the bonus and its caption would be on screen with the bonus at `local`.
    bool OnScreen(engine::Vec3 local) const;

private:
    int HitsAt(engine::Vec3 local) const;
    // The screen rect `part` covers with the bonus moved to `local`.
    engine::Rect RectAt(const engine::GameObject& part, engine::Vec3 local) const;
    void SurveyUnder(const engine::GameObject& node);

    engine::GameObject* bonus_;
    std::vector<engine::GameObject*> body_;
    std::vector<std::pair<engine::Rect, int>> buttons_;  // what covering each costs
    engine::Vec2 screen_{};
};
