#pragma once

#include "frame/core/EnumNames.h"

// Steps of the tutorial: the two gestures, then pointing at the first collect, the first
// upgrade, the second floor's unlock and its first animal. The stored value 7 means finished.
enum class GuideType : int {
    Null = 0,
    MoveAnimal = 1,
    MergeAnimal = 2,
    Collect = 3,
    Upgrade = 4,
    UnlockFloor = 5,
    StaffFloor = 6,
};
BS_ENUM_NAMES(GuideType, Null, MoveAnimal, MergeAnimal, Collect, Upgrade, UnlockFloor, StaffFloor);
