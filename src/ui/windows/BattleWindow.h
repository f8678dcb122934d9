#pragma once

#include "ui/framework/BaseWindowWrapper.h"

// An empty window: the game-state switch opens it for a battle; it has no content of its own.
class BattleWindow : public BaseWindowWrapper<BattleWindow> {};
