#pragma once

#include "frame/core/EnumNames.h"

// Enumerations of the shop and its tasks.

// Answer of an item asked to unlock.
enum class UnLockItemResult : int {
    Unlocked = 0,  // was not locked
    Fail = 1,
    Success = 2,
};
BS_ENUM_NAMES(UnLockItemResult, Unlocked, Fail, Success);

enum class ShopItemState : int {
    InUse = 0,
    CanUse = 1,
    Lock = 2,
};
BS_ENUM_NAMES(ShopItemState, InUse, CanUse, Lock);

enum class TaskState : int {
    Doing = 0,
    Complete = 1,
};
BS_ENUM_NAMES(TaskState, Doing, Complete);
