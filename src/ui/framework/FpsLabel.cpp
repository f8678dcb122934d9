/*
 * Draws a frame rate text under a parent object. Create adds the "FPS" child and runs Start, which
 * places the text and hands UpdateFps to the frame loop; the returned id lets OnDestroy take that
 * callback, which holds `this`, out again.
 */
#include "ui/framework/FpsLabel.h"

#include "frame/text/NumberFormat.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"

void FpsLabel::Create(engine::GameObject* parent) {
    engine::Scene* scene = engine::Services::Get().scene;
    if (!parent || !scene) return;
    // An "FPS" child counts as the existing label only if it also carries this component.
    if (engine::GameObject* old = parent->Find("FPS"); old && old->GetComponent<FpsLabel>()) return;
    engine::GameObject* label = scene->CreateObject("FPS");
    label->SetParent(parent);
    label->AddComponent<FpsLabel>()->Start();
}

void FpsLabel::Start() {
    engine::GameObject* label = gameObject();
    auto* rect = label->AddComponent<engine::RectTransform>();
    // Anchors and pivot share the parent's top left corner, so the offset of 40 moves the label
    // right from there.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {40, 0};
    rect->sizeDelta = {100, 20};
    fpsLabel_ = label->AddComponent<engine::Text>();
    // The advert facade's phase, where the bundle drew it before.
    if (engine::FrameLoop* loop = engine::Services::Get().loop)
        loopId_ = loop->Add(engine::FramePhase::Ads, [this] { UpdateFps(); });
}

void FpsLabel::OnDestroy() {
    engine::Services& services = engine::Services::Get();
    if (services.loop && loopId_) services.loop->Remove(loopId_);
    loopId_ = 0;
}

void FpsLabel::UpdateFps() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    if (!clock) return;
    fpsClock_ += clock->DeltaTime();
    if (fpsClock_ < FPS_REFRESH_TIME) return;
    fpsClock_ = 0;
    // The refresh wait runs on scaled time, but the rate comes from the real length of this one
    // frame, not an average: 0.02 s shows 50, and zero length shows 0 instead of dividing by it.
    float real = clock->UnscaledDeltaTime();
    if (fpsLabel_) fpsLabel_->text = "FPS: " + NumberFormat::Format(real > 0 ? 1.0 / real : 0.0, "0.0");
}
