#include "ui/hud/FlyRoute.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"

namespace {

// Pixels between the points judged along each straight piece of a path.
constexpr float kStepPixels = 40;
// A button covered, or the bonus out of sight, weighs more than a figure covered.
constexpr int kButtonCost = 4;
constexpr int kFigureCost = 1;
// Room kept between the bonus and a button, in pixels: the curve rocks this far off its line.
constexpr float kMargin = 24;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.Max().x + kMargin && b.min.x < a.Max().x + kMargin && a.min.y < b.Max().y + kMargin &&
           b.min.y < a.Max().y + kMargin;
}

// A world canvas's control as the camera shows it: the bounds of its projected corners.
engine::Rect SeenRect(const engine::Canvas& canvas, const engine::Rect& r, engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    engine::Vec2 lo{1e9f, 1e9f};
    engine::Vec2 hi{-1e9f, -1e9f};
    for (engine::Vec2 c :
         {r.min, r.Max(), engine::Vec2{r.min.x, r.Max().y}, engine::Vec2{r.Max().x, r.min.y}}) {
        engine::Vec3 at =
            camera->WorldToScreenPoint(canvas.gameObject()->TransformPoint({c.x, c.y, 0}), screen);
        lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
        hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
    }
    return {lo, hi - lo};
}

}  // namespace

void FlyRoute::Survey() {
    buttons_.clear();
    const engine::Device* d = engine::Services::Get().device;
    const engine::Scene* scene = engine::Services::Get().scene;
    if (!d || !scene) return;
    screen_ = {static_cast<float>(d->ScreenWidth()), static_cast<float>(d->ScreenHeight())};
    for (const auto& root : scene->Roots()) SurveyUnder(*root);
}

void FlyRoute::SurveyUnder(const engine::GameObject& node) {
    // The bonus's own button, and the invisible close areas behind windows, are no obstacles.
    if (!node.ActiveSelf() || &node == bonus_ || node.Name() == "EmptyClose") return;
    const auto* rect = node.GetComponent<engine::RectTransform>();
    const engine::Canvas* world = rect ? engine::Canvas::WorldCanvasOf(&node) : nullptr;
    // Buttons anywhere; and in the world the figures beside them (a factory's coin, a floor's rate).
    const auto* text = node.GetComponent<engine::Text>();
    bool figure = world && text && !text->text.empty();
    bool button = node.GetComponent<engine::Button>() != nullptr;
    if (rect && (button || figure)) {
        engine::Rect r = rect->ScreenRect(screen_);
        buttons_.push_back({world ? SeenRect(*world, r, screen_) : r, button ? kButtonCost : kFigureCost});
    }
    for (const engine::GameObject* child : node.Children()) SurveyUnder(*child);
}

engine::Rect FlyRoute::RectAt(const engine::GameObject& part, engine::Vec3 local) const {
    const auto* partRect = part.GetComponent<engine::RectTransform>();
    const auto* bonusRect = bonus_->GetComponent<engine::RectTransform>();
    if (!partRect || !bonusRect || bonusRect->sizeDelta.x <= 0) return {};
    engine::Rect r = partRect->ScreenRect(screen_);
    float pixels = bonusRect->ScreenRect(screen_).size.x / bonusRect->sizeDelta.x;
    engine::Vec3 move = local - bonus_->LocalPosition();
    r.min = r.min + engine::Vec2{move.x * pixels, move.y * pixels};
    return r;
}

bool FlyRoute::OnScreen(engine::Vec3 local) const {
    return std::all_of(body_.begin(), body_.end(), [&](const engine::GameObject* part) {
        if (!part || !part->ActiveSelf()) return true;
        engine::Rect r = RectAt(*part, local);
        return r.min.x >= 0 && r.min.y >= 0 && r.Max().x <= screen_.x && r.Max().y <= screen_.y;
    });
}

int FlyRoute::HitsAt(engine::Vec3 local) const {
    int hits = 0;
    for (const engine::GameObject* part : body_) {
        if (!part || !part->ActiveSelf()) continue;
        engine::Rect r = RectAt(*part, local);
        bool off = r.min.x < 0 || r.min.y < 0 || r.Max().x > screen_.x || r.Max().y > screen_.y;
        hits += off ? kButtonCost : 0;
        for (const auto& [b, cost] : buttons_) hits += Overlap(r, b) ? cost : 0;
    }
    return hits;
}

int FlyRoute::Hits(const std::vector<engine::Vec3>& localPath) const {
    if (!bonus_ || localPath.empty()) return 0;
    int hits = HitsAt(localPath[0]);
    for (std::size_t i = 1; i < localPath.size(); ++i) {
        engine::Vec3 piece = localPath[i] - localPath[i - 1];
        int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(piece.x, piece.y) / kStepPixels)));
        for (int k = 1; k <= steps; ++k)
            hits += HitsAt(localPath[i - 1] + piece * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    return hits;
}
