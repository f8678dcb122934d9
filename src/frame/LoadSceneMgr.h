#pragma once

#include <string>

#include "frame/GameState.h"
#include "frame/Routine.h"
#include "frame/Singleton.h"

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
