/*
 * Null-tolerant helpers that start effects on an object or measure where it sits on screen. The
 * effect calls look for the component on the object itself and do nothing when it is absent.
 */
#include "ui/framework/UiEffects.h"

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/uikit/RectTransform.h"

namespace {

engine::Vec2 ScreenSize() {
    const engine::Device* d = engine::Services::Get().device;
    // Without a device, a portrait screen of 1080 by 1920 is assumed.
    return d ? engine::Vec2{static_cast<float>(d->ScreenWidth()), static_cast<float>(d->ScreenHeight())}
             : engine::Vec2{1080, 1920};
}

}  // namespace

void UiEffects::PlayBurst(engine::GameObject* go) {
    if (auto* burst = go ? go->GetComponent<engine::ParticleBurst>() : nullptr) burst->Play();
}

void UiEffects::SetTrigger(engine::GameObject* go, const char* name) {
    if (auto* anim = go ? go->GetComponent<engine::Animator>() : nullptr) anim->SetTrigger(name);
}

engine::Vec2 UiEffects::CenterOf(const engine::GameObject* go) {
    const auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    engine::Vec2 screen = ScreenSize();
    // Moves the origin to the middle of the screen: on 1080 by 1920, a centre at (540, 960)
    // becomes (0, 0).
    return rect->ScreenRect(screen).Center() - screen * 0.5f;
}
