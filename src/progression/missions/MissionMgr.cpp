/*
 * Owns the scripted missions and the active slots, and moves both along as progress messages
 * arrive. Each message first updates the shared counters, then the slots of that type, then the
 * number of claimable slots. An empty or claimed slot gets the first idle scripted mission if its
 * type is not in use, otherwise a random one sized by current income.
 */
#include "progression/missions/MissionMgr.h"

#include <algorithm>

#include "economy/FactoryMgr.h"
#include "economy/Money.h"
#include "frame/save/LocalSave.h"
#include "frame/text/NumberFormat.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "progression/missions/MissionData.h"
#include "progression/missions/MissionInfo.h"
#include "refdata/tables/RefMission.h"

MissionMgr::MissionMgr() : randomTypeList{MissionType::PlayTime, MissionType::Earn, MissionType::Spend} {}

MissionMgr::~MissionMgr() = default;

void MissionMgr::Init() {
    InitList();
    InitMsg();
}

void MissionMgr::InitMsg() {
    subscriptions_.Add(SendType::MissionValueAdd, this, &MissionMgr::MissionValueAdd);
}

void MissionMgr::ClearMsg() { subscriptions_.Clear(); }

// Slots hold plain pointers to the mission rows, so they are cleared before the rows and created
// after them.
void MissionMgr::InitList() {
    curMissionList.clear();
    missionDataList.clear();
    for (const auto& [id, row] : RefMission::cacheMap)
        missionDataList.push_back(std::make_unique<MissionData>(*row));
    InitCurMission();
    RefreshMissionTip();
}

// A slot joins the list only once it is filled, so AnySlotHolds sees just the slots before it.
void MissionMgr::InitCurMission() {
    for (int slot = 0; slot < maxSelectMission; ++slot) {
        auto info = std::make_unique<MissionInfo>(slot);
        if (info->TargetValue() == 0) SetMissionInfo(*info);
        curMissionList.push_back(std::move(info));
    }
}

void MissionMgr::MissionValueAdd(const MsgArgs& objs) {
    auto type = objs.Get<MissionType>(0);
    double value = objs.Get<double>(1);
    int factor = objs.Get<int>(2);
    if (type == MissionType::Null) return;  // nothing reports progress of an empty slot
    // Must come before the slots are updated: a scripted slot takes its progress from this counter
    // and would otherwise show the old value.
    AddToCounter(type, value, factor);
    for (const auto& info : curMissionList)
        if (info->MissionType() == type) info->AddValue(value);
    Send::SendMsg(SendType::MissionValueChange);
    RefreshMissionTip();
}

// UnlockFactory counts events and ignores the value. The floor types keep the highest value seen:
// at 30, a report of 25 changes nothing and one of 40 stores 40. Other types have no shared
// counter written here.
void MissionMgr::AddToCounter(MissionType type, double value, int factor) {
    if (type == MissionType::UnlockFactory) {
        std::string key = CounterKey(type, 0);
        WriteCounter(key, ReadCounter(key) + 1);
    } else if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
        std::string key = CounterKey(type, factor);
        if (value > ReadCounter(key)) WriteCounter(key, value);
    }
}

void MissionMgr::SetMissionInfo(MissionInfo& info) {
    // Only the first idle row is offered; while its type is busy a generated mission fills in.
    MissionData* data = FirstIdle();
    if (data && !AnySlotHolds(data->refMission.MissionType)) {
        // Once marked Doing, the row is no longer returned by FirstIdle, so the next slot cannot
        // receive the same mission.
        data->SetMissionState(MissionState::Doing);
        info.SetData(*data);
        return;
    }
    SetRandomMission(info);
}

void MissionMgr::SetRandomMission(MissionInfo& info) {
    double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    std::vector<MissionType> candidates;
    for (MissionType type : randomTypeList) {
        // Without income an Earn or Spend target would be 0, which means an empty slot.
        if (income == 0 && type != MissionType::PlayTime) continue;
        if (!AnySlotHolds(type)) candidates.push_back(type);
    }
    // Happens, for example, when income is 0 and another slot already holds PlayTime. The slot is
    // left as it was, and MissionComplete tries empty ones again after a later claim.
    if (candidates.empty()) return;
    MissionType type =
        candidates[static_cast<std::size_t>(ToolMgr::Range(0, static_cast<int>(candidates.size())))];
    // One roll sets both effort and reward. With k = 2 and an income of 5, Earn asks for 5 * 3 *
    // 10 * 60 = 9000, or 30 minutes of income; PlayTime asks for 6 minutes. Either pays 4
    // diamonds.
    int k = ToolMgr::RangeWithMax(1, 4);
    // Earn and Spend ask for 20 to 50 minutes of income, PlayTime for 5 to 8 minutes.
    double target = type == MissionType::PlayTime ? k + 4 : income * (k + 1) * 10 * 60;
    info.SetData(type, target, k + 2);
}

void MissionMgr::MissionComplete(MissionInfo& info) {
    SetMissionInfo(info);
    // The claim may have freed a type or row that a slot left empty earlier can now use.
    for (const auto& slot : curMissionList)
        if (slot->MissionType() == MissionType::Null) SetMissionInfo(*slot);
    RefreshMissionTip();
}

// Compares only the number of claimable slots, so if one stops being claimable while another
// becomes so between two calls, no message goes out.
void MissionMgr::RefreshMissionTip() {
    int count = static_cast<int>(std::count_if(curMissionList.begin(), curMissionList.end(),
                                               [](const auto& i) { return i->CanComplete(); }));
    if (count == CompleteCount) return;
    CompleteCount = count;
    Send::SendMsg(SendType::MissionTip);
}

MissionData* MissionMgr::GetMissionData(int missionId) const {
    for (const auto& data : missionDataList)
        if (data->refMission.MissionId == missionId) return data.get();
    return nullptr;
}

MissionInfo* MissionMgr::GetMission(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(curMissionList.size())) return nullptr;
    return curMissionList[static_cast<std::size_t>(slot)].get();
}

bool MissionMgr::AnySlotHolds(MissionType type) const {
    return std::any_of(curMissionList.begin(), curMissionList.end(),
                       [type](const auto& info) { return info->MissionType() == type; });
}

// The list follows the table's order, and so does the order in which scripted missions are given.
MissionData* MissionMgr::FirstIdle() const {
    for (const auto& data : missionDataList)
        if (data->MissionState() == MissionState::Idle) return data.get();
    return nullptr;
}

// AddToCounter and MissionInfo both build their keys here, so writer and reader meet at the same
// counter. Factor 0 means no particular factory.
std::string MissionMgr::CounterKey(MissionType type, int factor) {
    return factor != 0 ? SaveKey::Fill(SaveKey::kFactoryCounter, {type, factor})
                       : SaveKey::Fill(SaveKey::kCounter, {type});
}

double MissionMgr::ReadCounter(const std::string& key) { return Money::Read(key); }

// The text must stay readable by Money::Read, which ReadCounter uses.
void MissionMgr::WriteCounter(const std::string& key, double value) {
    LocalSave::SetString(key, NumberFormat::General(Money::Amount(value)));
}
