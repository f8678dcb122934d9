/*
 * Sends a burst of pooled coins from one point to another in two chained tweens, scatter and then
 * flight. An active object counts as in use: Spawn activates what Take returns, and the last tween
 * deactivates it, which frees it for the next burst. SetTemplate has to come first, because Take
 * cannot clone without a template.
 */
#include "ui/framework/FlyCoinEffect.h"

#include <cmath>
#include <numbers>

#include "frame/core/GameRandom.h"
#include "frame/present/Util.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenRunner.h"
#include "platform/uikit/Image.h"
#include "ui/framework/UIRootTwoD.h"

namespace {

// A burst of a whole balance's worth of coins would only slow the frame down.
constexpr int kMaxCoins = 30;

}  // namespace

void FlyCoinEffect::SetTemplate(engine::GameObject* coin) {
    template_ = coin;
    if (coin) coin->SetActive(false);
}

engine::GameObject* FlyCoinEffect::Take() {
    // References to destroyed objects test as empty and are passed over.
    for (auto& c : pool_)
        if (c && !c->ActiveSelf()) return c.get();
    engine::GameObject* t = template_.get();
    engine::Scene* scene = engine::Services::Get().scene;
    if (!t || !scene) return nullptr;
    UIRootTwoD* root = UIRootTwoD::Instance();
    // Without a system canvas the coin becomes a sibling of the template.
    engine::GameObject* layer = root && root->systemCanvas ? root->systemCanvas.get() : t->Parent();
    engine::GameObject* coin = scene->Instantiate(*t, layer);
    coin->SetName("FxFly");
    // The new coin joins the pool at once; the caller must activate it before the next Take, or it
    // could be handed out twice.
    pool_.emplace_back(coin);
    return coin;
}

void FlyCoinEffect::Spawn(engine::Vec2 start, engine::Vec2 target, int count, const std::string& icon,
                          float radius) {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    GameRandom& random = GameRandom::Instance();
    // A count of 100 gives 30 coins; zero or less gives none.
    for (int i = 0; i < std::min(count, kMaxCoins); ++i) {
        engine::GameObject* coin = Take();
        if (!coin) return;
        Util::SetSprite(coin->GetComponent<engine::Image>(), icon);
        coin->SetLocalPosition({start.x, start.y, 0});
        coin->SetAsLastSibling();
        coin->SetActive(true);
        if (!tweens) continue;
        float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        float r = random.Range(0.0f, radius);
        // Polar to Cartesian around the start: r = 10 at angle 0 lands 10 pixels to the right.
        engine::Vec3 spot{start.x + r * std::cos(angle), start.y + r * std::sin(angle), 0};
        // The tweens outlive this call, so they hold a reference that can be tested in case the
        // coin is destroyed midway.
        engine::Ref<engine::GameObject> ref(coin);
        tweens->DoLocalMove(coin, spot, kScatterTime)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([ref, target, tweens] {
                if (!ref) return;
                tweens->DoLocalMove(ref.get(), {target.x, target.y, 0}, kFlyTime)
                    .SetEase(engine::Ease::InQuad)
                    .OnComplete([ref] {
                        if (ref) ref->SetActive(false);
                    });
            });
    }
}

int FlyCoinEffect::Flying() const {
    int n = 0;
    // Coins still scattering count too, as they are already active.
    for (const auto& c : pool_) n += c && c->ActiveSelf() ? 1 : 0;
    return n;
}
