/*
 * Defines the top-level game states and gives the name of each.
 */
#pragma once

enum class GameState : int { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

inline const char* GameStateName(GameState s) {
    switch (s) {
        case GameState::None: return "None";
        case GameState::Loading: return "Loading";
        case GameState::Main: return "Main";
        case GameState::Battle: return "Battle";
        case GameState::GameOver: return "GameOver";
    }
    /* Reached only by a number cast from outside 0 to 4; the caller then gets null. */
    return nullptr;
}
