#pragma once

#include "frame/core/EnumNames.h"

// What a flying reward offer pays: cash, the auto collect or the speed boost of the factories.
enum class FlyRewardType : int {
    Coin = 0,
    AutoCollect = 1,
    Boost = 2,
};
BS_ENUM_NAMES(FlyRewardType, Coin, AutoCollect, Boost);
