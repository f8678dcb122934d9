/*
 * Tracks the count and state of one achievement under save keys made from the row's Index.
 * AddValue counts matching events in memory and posts AchievementCanComplete as the goal is
 * reached; Complete then moves the state on and tells achInfo. SetState writes to the save at
 * once, whereas a count from AddValue is written when SaveData runs.
 */
#include "progression/missions/AchievementData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "progression/missions/AchievementInfo.h"
#include "refdata/tables/RefAchievement.h"

namespace {

std::string CurKey(const RefAchievement& row) {
    return SaveKey::Fill(SaveKey::kAchievementCurValue, {row.Index});
}
std::string StateKey(const RefAchievement& row) {
    return SaveKey::Fill(SaveKey::kAchievementState, {row.Index});
}

}  // namespace

AchievementData::AchievementData(AchievementInfo& info, const RefAchievement& row)
    : achInfo(info),
      refAchievement(row),
      m_curValue(StoredValue::Count(CurKey(row))),
      m_state(StoredValue::Enum(StateKey(row), static_cast<AchievementState>(1))) {}

void AchievementData::SetCurValue(int value) {
    m_curValue = value;
    SaveData();
}

void AchievementData::SetState(AchievementState value) {
    m_state = value;
    LocalSave::SetInt(StateKey(refAchievement), static_cast<int>(value));
}

int AchievementData::GetCondition() const {
    float goal = refAchievement.Difficulty * static_cast<float>(refAchievement.Condition);
    // A table typo must not turn into an out-of-range conversion.
    if (!(goal < static_cast<float>(INT_MAX))) return INT_MAX;
    // A NaN product does not get this far: it fails the comparison above and yields INT_MAX.
    if (!(goal > static_cast<float>(INT_MIN))) return INT_MIN;
    // The fraction is dropped, so 1.5 times 25 gives 37.
    return static_cast<int>(goal);
}

void AchievementData::AddValue(AchievementType type, int product, int count) {
    if (refAchievement.AchievementType != type) return;
    // A ProductID of 0 in the row matches every product.
    if (refAchievement.ProductID != product && refAchievement.ProductID != 0) return;
    int goal = GetCondition();
    if (m_state != AchievementState::Doing || m_curValue >= goal || count <= 0) return;
    // Added in 64 bits and capped, so a huge count cannot wrap to a negative value.
    m_curValue = static_cast<int>(std::min<std::int64_t>(std::int64_t{m_curValue} + count, INT_MAX));
    if (m_curValue >= goal) Send::SendMsg(SendType::AchievementCanComplete);
}

void AchievementData::Complete() {
    if (!CanComplete()) return;
    // Set before the call below, so CheckProfit already finds this achievement Complete.
    SetState(AchievementState::Complete);
    achInfo.CheckProfit();
}

float AchievementData::GetProgress() const {
    int goal = GetCondition();
    // Not capped at 1: a count of 12 towards 10 gives 1.2.
    return goal > 0 ? static_cast<float>(m_curValue) / static_cast<float>(goal) : 1.0f;
}

void AchievementData::SaveData() {
    if (curKey_.empty()) curKey_ = CurKey(refAchievement);
    LocalSave::SetInt(curKey_, m_curValue);
}
