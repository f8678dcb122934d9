/*
 * Switches the top-level screen: it records the old and new state, closes window groups 0 to 4,
 * then opens the windows of the new state. Entering Main also starts the battle.
 */
#include "frame/launch/GameStateMgr.h"

#include <string>

#include "frame/launch/BattleMgr.h"
#include "frame/core/UiPort.h"
#include "platform/core/Log.h"

void GameStateMgr::SwitchState(GameState state) {
    // Only logs; the switch still runs in full and leaves preState equal to curState.
    if (state == curState) engine::Log::Error("The Same State, Please Check Code");
    preState = curState;
    curState = state;
    for (int g = 0; g <= static_cast<int>(GameState::GameOver); ++g) UiPort::CloseGroupWindow(g);
    switch (state) {
        case GameState::None: break;
        case GameState::Loading: UiPort::OpenWindow("LoadingWindow"); break;
        case GameState::Main:
            UiPort::OpenWindow("MainWindow");
            UiPort::OpenWindow("TopDataWindow");
            // Comes after the window requests, so the start hook runs once they have been made.
            BattleMgr::Instance().StartBattle();
            break;
        case GameState::Battle: UiPort::OpenWindow("BattleWindow"); break;
        case GameState::GameOver: UiPort::OpenWindow("GameOverWindow"); break;
        default: engine::Log::Error("Undefined:" + std::to_string(static_cast<int>(state))); break;
    }
}
