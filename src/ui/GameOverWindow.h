#pragma once

#include "ui/BaseWindowWrapper.h"

// An empty window: the game-state switch opens it when a battle ends; it has no content of its own.
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};
