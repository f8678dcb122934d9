#pragma once

#include "ui/framework/BaseWindowWrapper.h"

// An empty window: nothing opens it yet.
class PauseWindow : public BaseWindowWrapper<PauseWindow> {};
