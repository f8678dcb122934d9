#pragma once

#include "frame/core/EnumNames.h"

// Enumerations of the progression features that the design tables already name, so they sit
// below both the tables and the features.

// Timers of the boosts; the member names are part of save keys.
enum class BoostType : int {
    Boost_x2 = 0,
    Boost_x4 = 1,
    Boost_x5 = 2,
    Boost_x10 = 3,
    Boost_x20 = 4,
    Boost_x50 = 5,
    Boost_x100 = 6,
    Boost_x500 = 7,
    Boost_x1000 = 8,
};
BS_ENUM_NAMES(BoostType, Boost_x2, Boost_x4, Boost_x5, Boost_x10, Boost_x20, Boost_x50, Boost_x100,
              Boost_x500, Boost_x1000);

// How a shop item is unlocked.
enum class UnLockType : int {
    None = 0,
    Gold = 1,
    Task = 2,
    AD = 3,
    Diamond = 4,
};
BS_ENUM_NAMES(UnLockType, None, Gold, Task, AD, Diamond);

// What a shop item gives.
enum class ItemType : int {
    TimeWarp = 0,
    Boost = 1,
};
BS_ENUM_NAMES(ItemType, TimeWarp, Boost);

// Kinds of mission; the member names are also save keys.
enum class MissionType : int {
    Null = 0,
    UnlockFactory = 1,
    ReachFloor = 2,
    ReachFloorAny = 3,
    PlayTime = 100,
    Earn = 200,
    Spend = 300,
};
BS_ENUM_NAMES(MissionType, Null, UnlockFactory, ReachFloor, ReachFloorAny, PlayTime, Earn, Spend);

// A column of the mission table that nothing reads.
enum class MissionMethod : int {
    Global = 0,
    Single = 1,
};
BS_ENUM_NAMES(MissionMethod, Global, Single);

// Rewards of the spin wheel, the sign-in and the missions.
enum class RewardType : int {
    Coin = 0,
    Item = 1,
    Diamond = 2,
};
BS_ENUM_NAMES(RewardType, Coin, Item, Diamond);

// Currency of a global upgrade: cash or diamonds.
enum class UpgradeType : int {
    Common = 0,
    Epic = 1,
};
BS_ENUM_NAMES(UpgradeType, Common, Epic);

// Kinds of counted event.
enum class AchievementType : int {
    Product = 0,
};
BS_ENUM_NAMES(AchievementType, Product);

// Gift tips.
enum class TipGiftType : int {
    None = 0,
    Cash = 1,
    GoldProduct = 2,
};
BS_ENUM_NAMES(TipGiftType, None, Cash, GoldProduct);

// Guide tips, each with its own condition.
enum class TipGuideType : int {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7,
};
BS_ENUM_NAMES(TipGuideType, Upgrade, Research, Achievement, Mission, Farm, Shop, GoldItem, Spin);

// A column of the guide-tip table that nothing reads.
enum class TipGuildShowType : int {
    Sigle = 0,
    Random = 1,
};
BS_ENUM_NAMES(TipGuildShowType, Sigle, Random);

// Counters behind task-gated shop items.
enum class TaskType : int {
    Nothing = 0,
    SignInDay = 1,
    GradeNum = 2,
    BestScore = 3,
    GameTimes = 4,
    ReliveTimes = 5,
};
BS_ENUM_NAMES(TaskType, Nothing, SignInDay, GradeNum, BestScore, GameTimes, ReliveTimes);
