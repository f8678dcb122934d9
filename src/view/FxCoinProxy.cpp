/*
 * Flies one pooled coin in two legs that share a single tween handle. SetData picks the sprite,
 * closes canCollect and shows the object; Spawn then moves it from the start to a burst point.
 * When that leg completes it opens canCollect and calls Collect, which flies the coin on to the
 * target and ends in ClearData, where it returns to the pool.
 */
#include "view/FxCoinProxy.h"

#include <random>

#include "frame/core/LocalAssetMgr.h"
#include "frame/present/ObjectPool.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/uikit/Image.h"

namespace {

// The burst direction is only for the eye: its own stream leaves the game's random picks alone.
float BurstAngle() {
    // Static with a fixed seed, so the angles run on from coin to coin and repeat the same
    // sequence on each launch.
    static std::minstd_rand stream(7u);
    return static_cast<float>(std::uniform_int_distribution<int>(0, 360)(stream));
}

engine::TweenRunner* Tweens() { return engine::Services::Get().tweens; }

}  // namespace

void FxCoinProxy::Awake() {
    engine::GameObject* icon = gameObject()->Find("imgIcon");
    imgCoin = icon ? icon->GetComponent<engine::Image>() : nullptr;
    auto* trigger = gameObject()->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::EventTrigger>();
    trigger->AddListener(
        engine::EventTriggerType::PointerEnter, [this](engine::Vec2) { Collect(); }, this);
}

void FxCoinProxy::SetData(const std::string& icon) {
    if (imgCoin) imgCoin->sprite = LocalAssetMgr::Instance().Load_UISprite("UI", icon);
    canCollect = false;
    gameObject()->SetActive(true);
}

void FxCoinProxy::Spawn(engine::Vec3 start, engine::Vec3 target, float radius, float size) {
    engine::GameObject* go = gameObject();
    spawnPos = start;
    targetPos = target;
    go->SetPosition(start);
    go->SetLocalScale({size, size, size});
    flyPos = ToolMgr::GetRotPos(start + engine::Vec3{0, radius, 0}, start, BurstAngle(), false);
    if (!Tweens()) return;
    // Half a second per unit of distance: a burst point 2 units away is reached in 1 second.
    tweener = Tweens()->DoMove(go, flyPos, (flyPos - start).Length() * 0.5f).OnComplete([this] {
        canCollect = true;
        Collect();
    });
}

void FxCoinProxy::Collect() {
    if (!canCollect || !Tweens()) return;
    // Closed before the flight starts, so a further Collect during it returns early instead of
    // restarting the tween.
    canCollect = false;
    tweener.Kill();
    engine::GameObject* go = gameObject();
    // Timed from where the coin is now, not from spawnPos: 10 units at speed 5 take 2 seconds.
    float time = (targetPos - go->Position()).Length() / speed;
    tweener = Tweens()->DoMove(go, targetPos, time).OnComplete([this] { ClearData(); });
}

void FxCoinProxy::ClearData() {
    tweener.Kill();
    ObjectPool::Instance().Recycle(gameObject());
}
