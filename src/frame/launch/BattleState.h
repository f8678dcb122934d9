/*
 * Defines the battle states and gives the name of each.
 */
#pragma once

enum class BattleState : int { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

inline const char* BattleStateName(BattleState s) {
    switch (s) {
        case BattleState::Wait: return "Wait";
        case BattleState::Game: return "Game";
        case BattleState::Pause: return "Pause";
        case BattleState::WaitRevive: return "WaitRevive";
        case BattleState::GameOver: return "GameOver";
    }
    /* Reached only by a value outside the enum, so callers that cast integers must expect null. */
    return nullptr;
}
