/*
 * Keeps one world's achievement rows and their summed profit, and passes events and saves on to
 * each row.
 */
#include "progression/missions/AchievementInfo.h"

#include "frame/core/Send.h"
#include "progression/missions/AchievementData.h"
#include "refdata/tables/RefAchievement.h"

AchievementInfo::AchievementInfo(int world) : worldID(world) {}

AchievementInfo::~AchievementInfo() = default;

void AchievementInfo::InitAchievement(const RefAchievement& row) {
    auto& data = *dataList.emplace_back(std::make_unique<AchievementData>(*this, row));
    if (data.State() == AchievementState::Complete) TotalProfit += row.Profit;
}

void AchievementInfo::AddAchievement(AchievementType type, int product, int count) {
    for (const auto& data : dataList) data->AddValue(type, product, count);
}

// Adds the profits in list order, as InitAchievement did while loading. With no new claim the
// float comes out the same, so the exact compare holds and no message is posted.
void AchievementInfo::CheckProfit() {
    float sum = 0;
    for (const auto& data : dataList)
        if (data->State() == AchievementState::Complete) sum += data->refAchievement.Profit;
    if (sum == TotalProfit) return;
    TotalProfit = sum;
    Send::SendMsg(SendType::AchievementProfitChange);
}

void AchievementInfo::SaveData() {
    for (const auto& data : dataList) data->SaveData();
}
