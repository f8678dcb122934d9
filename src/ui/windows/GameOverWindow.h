#pragma once

#include "ui/framework/BaseWindowWrapper.h"

// An empty window: the game-state switch opens it when a battle ends; it has no content of its own.
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};
