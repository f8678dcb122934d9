/*
 * Groups the achievement rows by world in infoDic and routes game messages to them. Progress
 * events reach the current world's rows only, a world change skips the open rows of lower worlds,
 * and a save goes through every world. Init fills the dictionary first, because the message
 * handlers and the profit query registered after it all read from it.
 */
#include "progression/missions/AchievementMgr.h"

#include "economy/BonusChannels.h"
#include "economy/FactoryMgr.h"
#include "frame/core/Send.h"
#include "progression/missions/AchievementData.h"
#include "progression/missions/AchievementInfo.h"
#include "refdata/tables/RefAchievement.h"

namespace {

// Worlds up to this one list the achievements of the worlds ahead too.
constexpr int kLastPreviewWorld = 102;

}  // namespace

AchievementMgr::AchievementMgr() = default;
AchievementMgr::~AchievementMgr() = default;

void AchievementMgr::Init() {
    InitDic();
    InitMsg();
    BonusChannels::SetAchievementProfit(
        [](int world) { return AchievementMgr::Instance().GetProfit(world); });
}

void AchievementMgr::InitMsg() {
    subscriptions_.Add(SendType::SaveGame, this, &AchievementMgr::OnSaveGame);
    subscriptions_.Add(SendType::WorldChange, this, &AchievementMgr::OnWorldChange);
    subscriptions_.Add(SendType::AddAchievement, this, &AchievementMgr::OnAddAchievement);
}

void AchievementMgr::ClearMsg() { subscriptions_.Clear(); }

// Starts from an empty dictionary, which owns the infos and through them the rows. Calling it
// again therefore destroys them, and pointers handed out earlier by GetDataList or GetData dangle.
void AchievementMgr::InitDic() {
    infoDic.Clear();
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        // A world gets its entry with its first row, so GetInfo returns null for a world that has
        // none.
        if (!infoDic.Contains(row->WorldID))
            infoDic.TryAdd(row->WorldID, std::make_unique<AchievementInfo>(row->WorldID));
        GetInfo(row->WorldID)->InitAchievement(*row);
    }
}

void AchievementMgr::SaveData() {
    for (const auto& [world, info] : infoDic) info->SaveData();
}

// The compare is strict: entering world 103 skips the open rows of 102 and below but leaves 103
// alone. Completed rows keep their state, and with it their profit.
void AchievementMgr::Skip(int worldID) {
    for (const auto& [world, info] : infoDic) {
        if (world >= worldID) continue;
        for (const auto& data : info->dataList)
            if (data->State() == AchievementState::Doing) data->SetState(AchievementState::Skip);
    }
}

float AchievementMgr::GetProfit(int world) const {
    const AchievementInfo* info = GetInfo(world);
    return info ? info->TotalProfit : 0.0f;
}

std::vector<AchievementData*> AchievementMgr::GetDataList() const {
    int cur = FactoryMgr::Instance().CurWorldID();
    std::vector<AchievementData*> list;
    for (const auto& [world, info] : infoDic) {
        // With the current world at 101, worlds 101 and 102 are listed and 103 is not; at 103 only
        // 103 itself is, since later worlds lie past the preview limit.
        if (world < cur || (world != cur && world > kLastPreviewWorld)) continue;
        for (const auto& data : info->dataList) list.push_back(data.get());
    }
    return list;
}

int AchievementMgr::GetCanCompleteCount() const {
    const AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurWorldID());
    if (!info) return 0;
    int count = 0;
    for (const auto& data : info->dataList) count += data->CanComplete() ? 1 : 0;
    return count;
}

AchievementData* AchievementMgr::GetData(int index) const {
    for (const auto& [world, info] : infoDic)
        for (const auto& data : info->dataList)
            if (data->refAchievement.Index == index) return data.get();
    return nullptr;
}

void AchievementMgr::OnSaveGame(const MsgArgs&) { SaveData(); }

// The message carries the first factory of the world entered; the worlds are compared by world key.
void AchievementMgr::OnWorldChange(const MsgArgs& objs) {
    int world = FactoryMgr::Instance().GetWorldID(objs.Get<int>(0));
    if (world != 0) Skip(world);
}

// Expects type, product and count in that order. An event raised in a world without rows is
// dropped.
void AchievementMgr::OnAddAchievement(const MsgArgs& objs) {
    AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurWorldID());
    if (!info) return;
    info->AddAchievement(objs.Get<AchievementType>(0), objs.Get<int>(1), objs.Get<int>(2));
}

// The pointer is borrowed; infoDic keeps ownership.
AchievementInfo* AchievementMgr::GetInfo(int world) const {
    const auto* info = infoDic.Find(world);
    return info ? info->get() : nullptr;
}
