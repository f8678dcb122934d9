/*
 * Sets up analytics, the advert facade, a play-time counter and an optional frame-rate label on
 * one lasting root object. Create returns the existing instance or adds the component to a new
 * object. OnSingletonAwake does the setup, and StartFps hooks UpdateFps to the frame loop until
 * OnDestroy takes it out.
 */
#include "ads/OrvSDKBundleBehaviour.h"

#include "ads/AdManager.h"
#include "ads/OrvSDKTime.h"
#include "ads/SDKBundle.h"
#include "frame/NumberFormat.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"

OrvSDKBundleBehaviour& OrvSDKBundleBehaviour::Create(engine::Scene& scene) {
    if (Exists()) return Instance();
    engine::GameObject* go = scene.CreateObject(ROOT_NAME);
    return *go->AddComponent<OrvSDKBundleBehaviour>();
}

void OrvSDKBundleBehaviour::OnSingletonAwake() {
    engine::GameObject* go = gameObject();
    if (go->Parent()) {
        engine::Log::Error("OrvSDKBundle must sit at the top of the scene; adverts and analytics are off");
        return;
    }
    const SDKBundleSettings* settings = SDKBundle::SDKSettings();
    // Missing settings do not stop the setup; only the frame-rate label is left out.
    if (!settings) engine::Log::Error("Can't find OrvSDKBundle Settings file.");
    engine::Services::Get().scene->DontDestroyOnLoad(go);
    if (!go->GetComponent<OrvSDKTime>()) go->AddComponent<OrvSDKTime>();
    SDKBundle::InitAnalytics();
    AdManager::Instance().Init();
    if (settings && settings->enableFPS) StartFps();
}

void OrvSDKBundleBehaviour::OnDestroy() {
    engine::Services& services = engine::Services::Get();
    // The loop's callback captures this component, so it must be removed before the component is
    // freed.
    if (services.loop && loopId_) services.loop->Remove(loopId_);
    loopId_ = 0;
}

void OrvSDKBundleBehaviour::StartFps() {
    engine::GameObject* label = engine::Services::Get().scene->CreateObject("FPS");
    label->SetParent(gameObject());
    auto* rect = label->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {40, 0};
    rect->sizeDelta = {100, 20};
    fpsLabel_ = label->AddComponent<engine::Text>();
    if (engine::FrameLoop* loop = engine::Services::Get().loop)
        loopId_ = loop->Add(engine::FramePhase::Ads, [this] { UpdateFps(); });
}

void OrvSDKBundleBehaviour::UpdateFps() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    fpsClock_ += clock->DeltaTime();
    // The label changes about twice a second: at 60 frames a second the sum reaches 0.5 after some
    // 30 frames and starts again from 0.
    if (fpsClock_ < FPS_REFRESH_TIME) return;
    fpsClock_ = 0;
    // The rate comes from this single frame, not an average: 0.02 seconds gives 1 / 0.02 = 50. A
    // zero time shows 0 instead of dividing by it.
    float real = clock->UnscaledDeltaTime();
    fpsText_ = "FPS: " + NumberFormat::Format(real > 0 ? 1.0 / real : 0.0, "0.0");
    if (fpsLabel_) fpsLabel_->text = fpsText_;
}
