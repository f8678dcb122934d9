/*
 * Starts the battle; the hook runs first, while the state still has its earlier value.
 */
#include "frame/launch/BattleMgr.h"

void BattleMgr::StartBattle() {
    if (onStartBattle) onStartBattle();
    state = BattleState::Game;
}
