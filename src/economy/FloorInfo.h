#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/FloorState.h"
#include "frame/save/SaveKey.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/ProgressionEnums.h"

class FactoryInfo;
class ProductInfo;
class RefFloor;

// One floor of a factory: its level, prestige, animal and unlock countdown, every number of
// the floor economy, and the floor's share of the per-frame production.
class FloorInfo {
public:
    static constexpr float BASE_SPEED = 0.55f;
    static constexpr double BASE_DATA_MUL = 2.0;
    static constexpr double BASE_GAIN = 10.0;
    static constexpr float DISTANCE = 2.0f;
    static constexpr double BASE_LEVEL_GAIN = 7.0;
    static constexpr int STEP_MUL = 5;
    static constexpr double INCOME_BOOST_MUL = 3.0;
    static constexpr double INCOME_NORMAL_MUL = 1.0;
    static constexpr int MAX_FLOOR_COUNT = 10;
    static constexpr float REFRESH_TIME = 1.0f;
    static constexpr float NEW_BALANCE_MUL = 3.0f;
    static constexpr int LAST_STEP_Level = 15;
    static constexpr int MAX_LEVEL = 25;
    static constexpr std::string_view FLOOR_LEVEL = SaveKey::kFloorLevel;
    static constexpr std::string_view FLOOR_UNLOCK_TIME = SaveKey::kFloorUnlockTime;
    static constexpr std::string_view FLOOR_PRESTIGE_LEVEL = SaveKey::kFloorPrestige;
    static constexpr std::string_view FLOOR_CARD_ID = SaveKey::kFloorCard;

    FloorInfo(::FactoryInfo* factory, const ::RefFloor* row);
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    // Stored properties: each setter writes the store at once.
    int Level() const { return m_level; }
    void SetLevel(int value);
    std::int64_t UnlockTime() const { return m_unlockTime; }
    void SetUnlockTime(std::int64_t value);
    int PrestigeLv() const { return m_prestigeLv; }
    void SetPrestigeLv(int value);
    int CardID() const { return m_cardID; }
    void SetCardID(int value);
    // While its animal is carried off, the floor stands still; the card stays stored so a
    // crash mid-drag loses no animal.
    bool Carried() const { return m_carried; }
    void SetCarried(bool value);
    // Built, with an animal on it and not carried off: only such a floor earns.
    bool IsProducing() const { return m_level > 0 && m_cardID != 0 && !m_carried; }
    float ProductMoveTime() const { return 1.0f; }
    const std::vector<ProductInfo*>& ProductInfoList() const { return productInfoList; }

    // One of SaveKey's floor patterns for this floor.
    std::string GetSaveKey(std::string_view pattern) const;
    int GetFloorID() const;     // position 1..10 in the factory
    int GetFloorIndex() const;  // position counted from 0
    bool IsFreeFloor() const { return true; }
    bool IsMax() const { return m_level > 24; }
    bool IsPrestigeMax() const { return m_prestigeLv >= GetFloorID(); }
    double GetPrestigeProfit(int lv) const;

    float GetSpeed();
    double GetGain() const;
    double GetPerSecondIncome() const;
    float GetPerSecondEggCount() const;
    float GetUnlockTime() const;
    double GetUnlockCost() const;
    bool IsFreeCost() const;
    bool CanUnlock() const;
    double GetUpgradeCost() const;
    bool CanUpgrade() const;
    float GetUnlockTimeProgress() const;
    double GetSkipUnlockTimeCost() const;
    bool CanSkipUnlockTime() const;

    bool TryUnlock(bool skipTime, bool _isAdUnlock);
    bool TrySkipUnlockTime(UnLockType unLockType);
    bool TryUpgrade();
    void UpgradeSuccess();
    void PrestigeUpgrade();
    // Where the floor's reset button shows: top level and prestige below its limit.
    bool CanPrestige() const { return m_level >= MAX_LEVEL && !IsPrestigeMax(); }

    void RefreshProfit();
    void RefreshData();
    void CheckUnlockTimeProgress();
    void SetStepLevel() { CurStepLevel = m_level % STEP_MUL + 1; }
    float GetStepProgress() const;
    int GetShowStep() const;

    // Per-frame step: production while unlocked, the countdown poll while waiting.
    void Update(float speedMul);
    template <typename Action>
    void CutDown(float mul, float targetTime, Action action);
    void Produce();
    void AddProductInfo(ProductInfo* p);
    void RemoveProductInfo(ProductInfo* p);
    void AddCoin();
    int GetProductID() const { return m_cardID; }

    const ::RefFloor* RefFloor = nullptr;
    ::FactoryInfo* FactoryInfo = nullptr;
    int CurStepLevel = 1;
    FloorState State = FloorState::Lock;
    ::FactoryType FactoryType = {};
    float TotalUnlockTime = 0;  // minutes
    bool IsAdUnlock = false;
    float achieveProfit = 1.0f;
    double gain = 0;
    float productTime = 0;
    float minuteToSecond = 60.0f;
    int baseCost = 10;
    int baseCostMul = 2;
    float curTime = 0;
    double CurPrestigeProfit = 1.0;
    float ConveyorSpeedMul = 1.0f;
    float productPriceMul = 1.0f;
    float efficiencyMul = 1.0f;
    float revenueMul = 1.0f;

private:
    bool IsCurrentFactory() const;
    int FloorKey() const;
    int FactoryKey() const;
    void UpdateProducts(float speedMul);
    void RefreshIncomeTotals();
    void PostFirstLevel();
    bool CompleteCountdown(bool isAdUnlock);
    void FinishUnlock();
    static float FrameTime();
    static std::int64_t Now();
    // A wall clock that went back counts as no time passed: the countdown keeps its progress.
    void KeepProgressAfterClockBack();
    std::int64_t seen_ = 0;  // the latest wall-clock second the countdown was polled at

    int m_level = 0;
    std::int64_t m_unlockTime = 0;
    int m_prestigeLv = 0;
    int m_cardID = 0;
    bool m_carried = false;
    std::vector<ProductInfo*> productInfoList;
    std::vector<ProductInfo*> movingScratch_;  // the products of this frame's pass, reused
};

template <typename Action>
void FloorInfo::CutDown(float mul, float targetTime, Action action) {
    curTime += FrameTime() * mul;
    if (curTime < targetTime) return;
    curTime = 0;
    action();
}
