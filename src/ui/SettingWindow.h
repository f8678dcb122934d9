#pragma once

#include "ui/BaseWindowWrapper.h"

// An empty window: nothing opens it yet.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {};
