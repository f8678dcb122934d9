/*
 * Runs one mission slot, whose values come from one of two sources: the slot's own stored keys, or
 * a table row plus a shared counter. Whether missionData is set decides which, and RefreshData
 * reloads from that source after each change. A claim empties the slot, pays out and then has
 * MissionMgr put the next mission in.
 */
#include "progression/missions/MissionInfo.h"

#include <array>

#include "economy/CurrencyMgr.h"
#include "economy/Money.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "frame/text/TextFormat.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/Log.h"
#include "progression/missions/MissionData.h"
#include "progression/missions/MissionMgr.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefMission.h"

std::string MissionInfo::Key(std::string_view pattern) const {
    return SaveKey::Fill(pattern, {MissionIndex});
}

// Looks the stored id up through MissionMgr, so its mission rows must be built before any slot is.
// When no row matches, missionData stays null and the slot's own keys are read, while m_dataID
// keeps the id until the slot is reassigned or claimed.
MissionInfo::MissionInfo(int slot) : MissionIndex(slot) {
    m_dataID = StoredValue::Count(Key(SaveKey::kMissionDataId));
    if (m_dataID != 0) {
        missionData = MissionMgr::Instance().GetMissionData(m_dataID);
        if (!missionData)
            engine::Log::Warning("mission slot " + std::to_string(slot) + " names no mission " +
                                 std::to_string(m_dataID) + ", read as its own");
    }
    RefreshData();
}

void MissionInfo::RefreshData() {
    if (missionData) {
        ReadRow();
    } else {
        ReadOwnKeys();
    }
}

void MissionInfo::ReadOwnKeys() {
    m_targetValue = Money::Read(Key(SaveKey::kMissionTarget));
    m_reward = StoredValue::Count(Key(SaveKey::kMissionReward));
    m_type = static_cast<::MissionType>(LocalSave::GetInt(Key(SaveKey::kMissionType), 0));
    m_curValue = Money::Read(Key(SaveKey::kMissionCur));
    if (EnumName(m_type).empty()) {
        // A kind this game does not know could never progress: treat the slot as empty so it is refilled.
        engine::Log::Warning("mission slot " + std::to_string(MissionIndex) + " has unknown type " +
                             std::to_string(static_cast<int>(m_type)));
        // Only the members change here, not the stored keys. Target 0 is what InitCurMission tests
        // for when it fills slots.
        m_type = ::MissionType::Null;
        m_targetValue = 0;
    }
}

// Scripted slot keys stay untouched: the row and the shared counter are the truth.
void MissionInfo::ReadRow() {
    const RefMission& row = missionData->refMission;
    m_targetValue = row.Condition;
    m_reward = row.RewardValue;
    m_type = row.MissionType;
    // The counter may have grown before this mission was given, so a scripted mission can start
    // part done or even claimable: with a counter of 30 and a Condition of 25 it can be claimed at
    // once.
    m_curValue = MissionMgr::ReadCounter(MissionMgr::CounterKey(row.MissionType, row.FactorId));
}

// missionData is cleared first, otherwise the final RefreshData would read the old row in place of
// the keys just written.
void MissionInfo::SetData(::MissionType type, double target, int reward) {
    missionData = nullptr;
    if (m_dataID != 0) SetDataID(0);
    SetMissionType(type);
    SetTargetValue(target);
    SetReward(reward);
    SetCurValue(0);
    RefreshData();
}

// Keeps a pointer to data, which must outlive its use here; MissionMgr owns it.
void MissionInfo::SetData(MissionData& data) {
    missionData = &data;
    SetDataID(data.refMission.MissionId);
    m_curValue = 0;
    RefreshData();
}

// For a scripted mission the value is ignored, because MissionMgr has already put it into the
// shared counter that RefreshData rereads.
void MissionInfo::AddValue(double value) {
    if (!missionData) SetCurValue(m_curValue + value);
    RefreshData();
}

// The order matters. The slot's type must be Null before MissionComplete runs, or the search for
// the next mission would still count the old type as taken. The reward must be paid and zeroed
// before it too, or the new mission's reward would be paid or wiped instead. Listeners to the
// final message already see the refilled slot.
void MissionInfo::CompleteMission() {
    if (!CanComplete()) return;
    SetTargetValue(0);
    SetMissionType(::MissionType::Null);
    if (missionData) missionData->SetMissionState(MissionState::Complete);
    missionData = nullptr;
    if (m_dataID != 0) SetDataID(0);  // also a stale id that named no row
    CurrencyMgr::Instance().AddDiamond(m_reward);
    SetReward(0);
    MissionMgr::Instance().MissionComplete(*this);
    Send::SendMsg(SendType::MissionComplete, MissionIndex);
}

std::string MissionInfo::GetDesc() const {
    if (missionData) return missionData->refMission.Desc;
    switch (m_type) {
        case ::MissionType::PlayTime: return "Play for {0}m";
        case ::MissionType::Earn: return "Earn {0} cash";
        case ::MissionType::Spend: return "Spend {0} cash";
        // Other kinds have no generated text; their wording comes from the table row.
        default: return "";
    }
}

std::string MissionInfo::GetShowDesc() const {
    std::string target = ToolMgr::Instance().ACNum(m_targetValue);
    if (missionData && missionData->refMission.FactorId != 0) {
        return RefLanguage::GetValueParam(GetDesc(), {missionData->refMission.FactorId, target});
    }
    return RefLanguage::GetValueParam(GetDesc(), {target});
}

void MissionInfo::SetDataID(int value) {
    m_dataID = value;
    LocalSave::SetInt(Key(SaveKey::kMissionDataId), value);
}

// The member keeps the converted amount, the same value that goes to the store as text.
void MissionInfo::SetCurValue(double value) {
    m_curValue = Money::Amount(value);
    LocalSave::SetString(Key(SaveKey::kMissionCur), Money::ToText(m_curValue));
}

void MissionInfo::SetTargetValue(double value) {
    m_targetValue = Money::Amount(value);
    LocalSave::SetString(Key(SaveKey::kMissionTarget), Money::ToText(m_targetValue));
}

void MissionInfo::SetReward(int value) {
    m_reward = value;
    LocalSave::SetInt(Key(SaveKey::kMissionReward), value);
}

void MissionInfo::SetMissionType(::MissionType value) {
    m_type = value;
    LocalSave::SetInt(Key(SaveKey::kMissionType), static_cast<int>(value));
}
