#pragma once

#include <string>
#include <string_view>

#include "refdata/tables/ProgressionEnums.h"

class MissionData;

// One of the three mission slots: a scripted mission of the table, a generated one, or
// empty (target 0). A generated mission keeps its values under the slot's own keys; a
// scripted one reads them from its row and its progress from the shared counter.
class MissionInfo {
public:
    // Reads the slot from the store.
    explicit MissionInfo(int slot);

    const int MissionIndex;
    MissionData* missionData = nullptr;

    int DataID() const { return m_dataID; }
    double CurValue() const { return m_curValue; }
    double TargetValue() const { return m_targetValue; }
    int Reward() const { return m_reward; }
    ::MissionType MissionType() const { return m_type; }

    // Reloads the values from the store, or from the row and the shared counter.
    void RefreshData();
    // Makes the slot a generated mission, progress 0.
    void SetData(::MissionType type, double target, int reward);
    // Makes the slot that scripted mission, progress taken from its counter.
    void SetData(MissionData& data);
    // Progress of a generated mission; a scripted one rereads its counter.
    void AddValue(double value);
    bool CanComplete() const { return m_curValue >= m_targetValue && m_targetValue > 0; }
    // The claim: pays the reward in diamonds and refills the slot. Nothing when not claimable.
    void CompleteMission();
    // The text of the mission before its values are filled in.
    std::string GetDesc() const;
    // The text as the mission window shows it: {0} the target in unit notation, or for a
    // mission in one factory {0} that factory and {1} the target.
    std::string GetShowDesc() const;

private:
    void SetDataID(int value);
    void SetCurValue(double value);
    void SetTargetValue(double value);
    void SetReward(int value);
    void SetMissionType(::MissionType value);
    // One of SaveKey's mission patterns for this slot.
    std::string Key(std::string_view pattern) const;
    void ReadOwnKeys();
    void ReadRow();

    int m_dataID = 0;
    double m_curValue = 0;
    double m_targetValue = 0;
    int m_reward = 0;
    ::MissionType m_type = ::MissionType::Null;
};
