#pragma once

#include "frame/core/SingletonComponent.h"

namespace engine {
class Scene;
}  // namespace engine

// The bundle's root object: on start it sets up analytics and the advert facade and adds the
// play-time counter to itself. Without its settings resource the game goes on without adverts
// and without credentials.
class OrvSDKBundleBehaviour : public SingletonComponent<OrvSDKBundleBehaviour> {
public:
    static constexpr const char* ROOT_NAME = "OrvSDKBundle";

    OrvSDKBundleBehaviour() = default;
    OrvSDKBundleBehaviour(const OrvSDKBundleBehaviour&) : SingletonComponent<OrvSDKBundleBehaviour>() {}
    OrvSDKBundleBehaviour& operator=(const OrvSDKBundleBehaviour&) = delete;

    // The root object at the top of the scene, with this component awake on it.
    static OrvSDKBundleBehaviour& Create(engine::Scene& scene);

protected:
    void OnSingletonAwake() override;
};
