/*
 * Loads a mission's state from the store when built and writes each change straight back.
 */
#include "progression/missions/MissionData.h"

#include <string>

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "refdata/tables/RefMission.h"

namespace {

// Shared by the constructor and the setter, so both use the same key.
std::string StateKey(const RefMission& row) { return SaveKey::Fill(SaveKey::kMissionState, {row.MissionId}); }

}  // namespace

MissionData::MissionData(const RefMission& row)
    : refMission(row), m_state(StoredValue::Enum(StateKey(row), static_cast<::MissionState>(0))) {}

void MissionData::SetMissionState(::MissionState value) {
    m_state = value;
    LocalSave::SetInt(StateKey(refMission), static_cast<int>(value));
}
