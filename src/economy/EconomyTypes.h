#pragma once

#include "frame/core/EnumNames.h"

// Whether a pooled item (a product on a conveyor, a pooled view object) is taken.
enum class ItemState : int {
    None = 0,  // idle, free for reuse
    InUse = 1,
};
BS_ENUM_NAMES(ItemState, None, InUse);
