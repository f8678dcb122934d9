#pragma once

#include "frame/EnumNames.h"

// Steps of the tutorial; the stored value 3 means it is finished.
enum class GuideType : int {
    Null = 0,
    MoveAnimal = 1,
    MergeAnimal = 2,
};
BS_ENUM_NAMES(GuideType, Null, MoveAnimal, MergeAnimal);
