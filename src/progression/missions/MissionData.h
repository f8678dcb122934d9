#pragma once

#include "frame/core/EnumNames.h"

class RefMission;

// Where a scripted mission stands; scripted missions are given once, in table order.
enum class MissionState : int {
    Idle = 0,
    Doing = 1,
    Complete = 2,
};
BS_ENUM_NAMES(MissionState, Idle, Doing, Complete);

// The state of one row of the mission table, kept in the store under its MissionId.
class MissionData {
public:
    explicit MissionData(const RefMission& row);

    const RefMission& refMission;

    ::MissionState MissionState() const { return m_state; }
    // Stores it.
    void SetMissionState(::MissionState value);

private:
    ::MissionState m_state = ::MissionState::Idle;
};
