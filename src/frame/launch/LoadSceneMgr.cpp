/*
 * Changes scene by way of the Loading state and ends in the requested state. LoadScene either does
 * all of it before returning or starts a routine that waits a frame before loading.
 */
#include "frame/launch/LoadSceneMgr.h"

#include "frame/core/CoDelegator.h"
#include "frame/launch/GameStateMgr.h"
#include "frame/core/Send.h"
#include "frame/core/WaitFrame.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"

void LoadSceneMgr::LoadScene(const std::string& sceneName, GameState nextState, bool syn) {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    if (syn) {
        LoadSceneSyn(sceneName, nextState);
    } else {
        CoDelegator::Instance().Coroutine(LoadSceneAsyn(sceneName, nextState), "LoadSceneAsyn");
    }
}

void LoadSceneMgr::LoadSceneSyn(const std::string& sceneName, GameState nextState) {
    engine::Services::Get().scene->LoadScene(sceneName);
    GameStateMgr::Instance().SwitchState(nextState);
}

// Takes the name by value: the routine still reads it after LoadScene has returned, when a
// reference could dangle.
Routine LoadSceneMgr::LoadSceneAsyn(std::string sceneName, GameState nextState) {
    // Our scenes load in one step; the progress message still goes out once, as a slow
    // load would send it every frame.
    float progress = 0;
    while (progress < 1) {
        Send::SendMsg(SendType::LoadingProgress, progress);
        // Gives the loading screen a frame before the scene is replaced.
        co_await WaitFrame{};
        engine::Services::Get().scene->LoadScene(sceneName);
        progress = 1;
    }
    GameStateMgr::Instance().SwitchState(nextState);
}
