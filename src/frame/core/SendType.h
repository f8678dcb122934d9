#pragma once

#include "frame/core/EnumNames.h"

// Every message of the bus, with the payload its senders lay out (positions from 0). The
// values are fixed; 0 is unused. "empty" posts carry no values.
enum class SendType : int {
    TimeUpdate = 1,                // unused
    LoadingProgress = 2,           // [float progress 0..1]
    SignChane = 3,                 // unused
    GradeChange = 4,               // [int change, int new grade]
    ExpChange = 5,                 // [int change, int new experience, int experience needed for the grade]
    GoldChange = 6,                // [double change (requested − old, before rounding), double new cash]
    ScoreChange = 7,               // unused
    RoleChange = 8,                // unused
    SignDayChange = 9,             // [int signed-in day count]
    TryUnLockItem = 10,            // [int shop item id]
    UnLockItemSuccess = 11,        // [ShopItemState state of the item]
    UseItemChange = 12,            // [int item id in use]
    TaskComplete = 13,             // [int task id]
    TaskValueChange = 14,          // [TaskType task type whose counter changed]
    ProductProgressChange = 15,    // unused
    FactoryChange = 16,            // empty
    FloorEarnCoin = 17,            // [int floor id, double coin earned by that product]
    DiamondChange = 18,            // empty
    TrySetTotalSecondIncome = 19,  // empty
    MissionValueAdd = 20,          // [MissionType type, double amount, int factory id or 0]
    FloorUnlock = 21,              // empty
    FloorUpgrade = 22,             // [int factory id, int floor id]
    ProductMoveComplete = 23,      // [int floor id, string product id, ProductInfo* the product]
    ShowRate = 24,                 // [int floor id, int floor level]
    CheckUnlockTimeChange = 25,    // empty
    FactoryCoinChange = 26,        // [int factory id]
    ProductInfoChange = 27,        // [int floor id]
    CameraToLastLockFloor = 28,    // empty
    CEOUpgrade = 29,               // empty
    TotalBoostMulChange = 30,      // empty
    BoostBackpackChange = 31,      // empty
    BoostTime = 32,                // [BoostType type, int64_t seconds left, float multiple]
    ShowTopClose = 33,             // [string: type name of the window that opened; e.g. "ShopWindow"]
    ShowFlyCoin = 34,              // [CurrencyType, engine::Vec3 world position, int coin sprites]
    MissionComplete = 35,          // [int mission slot index]
    MissionValueChange = 36,       // empty
    MissionTip = 37,               // empty
    FactoryCoinCollect = 38,       // empty
    OpenAutoCollect = 39,          // empty
    OpenBoost = 40,                // empty
    AutoCollectOpen = 41,          // [bool running]
    SpeedBoostOpen = 42,           // [bool running]
    OfflineTimeGain = 43,          // [int64_t offline seconds]
    SaveGame = 44,                 // empty
    ShowFlyReward = 45,            // empty
    HideFlyReward = 46,            // empty
    HidePortal = 47,               // empty
    RefreshNewWorld = 48,          // empty
    WorldChange = 49,              // [int first factory id of the world entered]
    ShowPortal = 50,               // empty
    HideTopPanel = 51,             // empty
    ShowTopPanel = 52,             // empty
    CameraClosetChange = 53,       // empty
    NextFactory = 54,              // empty
    PreFactory = 55,               // empty
    ShowNewFloor = 56,             // unused
    RefreshFloorView = 57,         // empty
    UnlockFloorSuccess = 58,       // [int floor id, FloorState new state]
    UnlockAllView = 59,            // empty
    FloorPrestigeUpgrade = 60,     // empty
    ResearchRefresh = 61,          // empty
    AchievementProfitChange = 62,  // empty
    AchievementCanComplete = 63,   // empty
    AddAchievement = 64,           // [AchievementType type, int animal card id, int amount]
    ShowTip = 65,                  // [TipInfo* the tip to show (a gift, news or guide tip)]
    LangChange = 66,               // empty
    TryResetTipNew = 67,           // empty
    TryResetTipGuide = 68,         // empty
    AnimalMerge = 69,              // empty
    NewAnimal = 70,                // empty
    GuideChange = 71,              // empty
    ShowNewFloorView = 72,         // empty
    FactoryChangeComplete = 73,    // empty
    AudioSettingsChange = 74,      // empty: the music or sound switches or volumes changed
};

BS_ENUM_NAMES(SendType, TimeUpdate, LoadingProgress, SignChane, GradeChange, ExpChange, GoldChange,
              ScoreChange, RoleChange, SignDayChange, TryUnLockItem, UnLockItemSuccess, UseItemChange,
              TaskComplete, TaskValueChange, ProductProgressChange, FactoryChange, FloorEarnCoin,
              DiamondChange, TrySetTotalSecondIncome, MissionValueAdd, FloorUnlock, FloorUpgrade,
              ProductMoveComplete, ShowRate, CheckUnlockTimeChange, FactoryCoinChange, ProductInfoChange,
              CameraToLastLockFloor, CEOUpgrade, TotalBoostMulChange, BoostBackpackChange, BoostTime,
              ShowTopClose, ShowFlyCoin, MissionComplete, MissionValueChange, MissionTip, FactoryCoinCollect,
              OpenAutoCollect, OpenBoost, AutoCollectOpen, SpeedBoostOpen, OfflineTimeGain, SaveGame,
              ShowFlyReward, HideFlyReward, HidePortal, RefreshNewWorld, WorldChange, ShowPortal,
              HideTopPanel, ShowTopPanel, CameraClosetChange, NextFactory, PreFactory, ShowNewFloor,
              RefreshFloorView, UnlockFloorSuccess, UnlockAllView, FloorPrestigeUpgrade, ResearchRefresh,
              AchievementProfitChange, AchievementCanComplete, AddAchievement, ShowTip, LangChange,
              TryResetTipNew, TryResetTipGuide, AnimalMerge, NewAnimal, GuideChange, ShowNewFloorView,
              FactoryChangeComplete, AudioSettingsChange);
