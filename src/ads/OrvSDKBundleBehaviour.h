#pragma once

#include <string>

#include "frame/SingletonComponent.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

// The bundle's root object: on start it sets up analytics and the advert facade and adds the
// play-time counter to itself. Without its settings resource the game goes on without adverts
// and without credentials.
class OrvSDKBundleBehaviour : public SingletonComponent<OrvSDKBundleBehaviour> {
public:
    static constexpr const char* ROOT_NAME = "OrvSDKBundle";
    static constexpr float FPS_REFRESH_TIME = 0.5f;

    OrvSDKBundleBehaviour() = default;
    OrvSDKBundleBehaviour(const OrvSDKBundleBehaviour&) : SingletonComponent<OrvSDKBundleBehaviour>() {}
    OrvSDKBundleBehaviour& operator=(const OrvSDKBundleBehaviour&) = delete;

    // The root object at the top of the scene, with this component awake on it.
    static OrvSDKBundleBehaviour& Create(engine::Scene& scene);

    void OnDestroy() override;

protected:
    void OnSingletonAwake() override;

private:
    void StartFps();
    void UpdateFps();

    std::string fpsText_;
    engine::Text* fpsLabel_ = nullptr;
    float fpsClock_ = 0;
    int loopId_ = 0;
};
