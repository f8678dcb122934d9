#pragma once

#include "frame/core/EnumNames.h"

// The three kinds of tip; the tip panel opens a different window for each.
enum class TipType : int {
    Guide = 0,
    News = 1,
    Gift = 2,
};
BS_ENUM_NAMES(TipType, Guide, News, Gift);
