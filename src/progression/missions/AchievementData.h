#pragma once

#include "frame/core/EnumNames.h"
#include "refdata/tables/ProgressionEnums.h"

class AchievementInfo;
class RefAchievement;

// Where an achievement stands. Skip marks the open ones of worlds the player has left.
enum class AchievementState : int {
    Doing = 1,
    Skip = 2,
    Complete = 3,
};
BS_ENUM_NAMES(AchievementState, Doing, Skip, Complete);

// One row of the achievement table: its count and its state. The count is written only on
// save (and when set through SetCurValue); the state on every change.
class AchievementData {
public:
    AchievementData(AchievementInfo& info, const RefAchievement& row);

    AchievementInfo& achInfo;
    const RefAchievement& refAchievement;

    int CurValue() const { return m_curValue; }
    void SetCurValue(int value);
    AchievementState State() const { return m_state; }
    void SetState(AchievementState value);

    // Difficulty × Condition in single precision, truncated.
    int GetCondition() const;
    // Counts one event of this row's kind and card; posts AchievementCanComplete on reaching the goal.
    void AddValue(AchievementType type, int product, int count);
    bool CanComplete() const { return m_state == AchievementState::Doing && m_curValue >= GetCondition(); }
    // The claim; the world's profit follows. Nothing when not claimable.
    void Complete();
    float GetProgress() const;
    void SaveData();

private:
    int m_curValue = 0;
    AchievementState m_state = AchievementState::Doing;
    std::string curKey_;  // built once: the autosave writes the count every second
};
