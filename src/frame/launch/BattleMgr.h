#pragma once

#include <functional>

#include "frame/launch/BattleState.h"
#include "frame/core/Singleton.h"

// Holds the battle state that gates the economy tick.
class BattleMgr : public Singleton<BattleMgr> {
public:
    void Init() {}
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}
    // Offers the offline reward, resumes the tutorial, then lets the economy run.
    void StartBattle();

    // Set by the game's start-up wiring: the offline and tutorial steps live in higher layers.
    std::function<void()> onStartBattle;
    BattleState state = BattleState::Wait;
};
