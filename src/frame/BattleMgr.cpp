/*
 * Runs the start hook, if set, before the state becomes Game.
 */
#include "frame/BattleMgr.h"

void BattleMgr::StartBattle() {
    if (onStartBattle) onStartBattle();
    state = BattleState::Game;
}
