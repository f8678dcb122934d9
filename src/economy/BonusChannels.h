#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "refdata/tables/EconomyEnums.h"

// Boost time left at the last save for one boost: its multiple and seconds.
struct BoostTimeEntry {
    float multiple = 0;
    std::int64_t seconds = 0;
};
// One entry per boost type, shortest first.
using BoostTimeList = std::vector<BoostTimeEntry>;

// How the economy reads the bonuses of research, CEOs, achievements and boosts without
// knowing them: each feature sets its query when it starts. An unset query answers what a
// new game has (0, 0, 0, 1, none). All queries are plain reads, safe every frame.
class BonusChannels {
public:
    using ProfitQuery = std::function<float(ProfitType)>;
    using AdditionQuery = std::function<float(CEOSkillType)>;
    using WorldProfitQuery = std::function<float(int world)>;
    using TotalMulQuery = std::function<float()>;
    using UseTimeQuery = std::function<BoostTimeList()>;

    static void SetUpgradeProfit(ProfitQuery query);
    static void SetTypeAddition(AdditionQuery query);
    static void SetAchievementProfit(WorldProfitQuery query);
    static void SetTotalMul(TotalMulQuery query);
    static void SetUseTimeDic(UseTimeQuery query);

    // Summed research bonus of one channel.
    static float GetProfit(ProfitType type);
    // Summed skill value of one channel over the hired CEOs.
    static float GetTypeAddition(CEOSkillType type);
    // Summed profit of the claimed achievements of a world (world-table key).
    static float GetAchievementProfit(int world);
    // Sum of the multiples of the running boosts; 1 when none runs.
    static float GetTotalMul();
    // Boost time left at the last save, a fresh copy, shortest first.
    static BoostTimeList GetUseTimeDic();
};
