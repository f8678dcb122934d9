#pragma once

#include <string>

#include "frame/launch/GameState.h"
#include "frame/core/Routine.h"
#include "frame/core/Singleton.h"

// Switches scenes behind the loading screen. The game runs in one scene, so nothing calls it
// yet; it is here for the scenes to come.
class LoadSceneMgr : public Singleton<LoadSceneMgr> {
public:
    void Init() {}
    void Clear() {}
    void LoadScene(const std::string& sceneName, GameState nextState, bool syn);
    void LoadSceneSyn(const std::string& sceneName, GameState nextState);
    Routine LoadSceneAsyn(std::string sceneName, GameState nextState);
};
