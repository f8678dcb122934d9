/*
 * Keeps the current and previous top-level state; both start as None and change together in
 * SwitchState.
 */
#pragma once

#include "frame/launch/GameState.h"
#include "frame/core/Singleton.h"

// Decides which top-level screen is shown.
class GameStateMgr : public Singleton<GameStateMgr> {
public:
    void Init() {}
    void Clear() {}
    void SwitchState(GameState state);

    GameState curState = GameState::None;
    GameState preState = GameState::None;
};
