#pragma once

#include <memory>
#include <vector>

#include "refdata/tables/ProgressionEnums.h"

class AchievementData;
class RefAchievement;

// The achievements of one world and the profit its claimed ones give the world's floors.
class AchievementInfo {
public:
    explicit AchievementInfo(int world);
    ~AchievementInfo();

    const int worldID;
    std::vector<std::unique_ptr<AchievementData>> dataList;
    float TotalProfit = 0;

    // Adds the row's data (read from the store); a claimed one counts towards the profit.
    void InitAchievement(const RefAchievement& row);
    void AddAchievement(AchievementType type, int product, int count);
    // Sums the profit of the claimed rows; posts AchievementProfitChange when it moved.
    void CheckProfit();
    void SaveData();
};
