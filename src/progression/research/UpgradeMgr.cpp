/*
 * Owns the research rows, groups them by upgrade type and sums their effects. Init builds the
 * lists, then gives the economy and the tips a callback each, so both read live levels through the
 * singleton. A bonus counts only in its row's own world, or everywhere when the WorldID is 0.
 */
#include "progression/research/UpgradeMgr.h"

#include "economy/BonusChannels.h"
#include "economy/FactoryMgr.h"
#include "progression/tips/TipGuideInfo.h"
#include "refdata/tables/RefUpgrade.h"

namespace {

// The last world whose research is shown ahead of time from the first worlds.
constexpr int LAST_PREVIEW_WORLD = 102;

}  // namespace

void UpgradeMgr::Init() {
    InitDic();
    BonusChannels::SetUpgradeProfit([](ProfitType type) { return UpgradeMgr::Instance().GetProfit(type); });
    TipGuideInfo::SetResearchReady([] { return UpgradeMgr::Instance().GetCanUpgradeCount() > 0; });
}

void UpgradeMgr::InitDic() {
    // Cleared before infos_, which owns the objects these pointers refer to.
    upgradeDic.clear();
    infos_.clear();
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        infos_.push_back(std::make_unique<UpgradeInfo>(*row));
        upgradeDic[row->UpgradeType].push_back(infos_.back().get());
    }
}

UpgradeMgr::InfoList UpgradeMgr::GetTypeList(UpgradeType type) const {
    auto it = upgradeDic.find(type);
    if (it == upgradeDic.end()) return {};
    if (type != UpgradeType::Common) return it->second;
    int world = FactoryMgr::Instance().CurWorldID();
    InfoList list;
    for (UpgradeInfo* info : it->second) {
        int rowWorld = info->refUpgrade.WorldID;
        // Worlds already passed are left out: in world 101 the rows of 101 and 102 are listed, in
        // world 103 only those of 103.
        if (rowWorld >= world && (rowWorld == world || rowWorld <= LAST_PREVIEW_WORLD)) list.push_back(info);
    }
    return list;
}

float UpgradeMgr::GetProfit(ProfitType type) const {
    int world = FactoryMgr::Instance().CurWorldID();
    float sum = 0;
    for (const auto& [upgradeType, list] : upgradeDic) {
        for (const UpgradeInfo* info : list) {
            const RefUpgrade& row = info->refUpgrade;
            // Bonuses add up: 0.05 at level 3 and 0.1 at level 2 give 0.35.
            if ((row.WorldID == world || row.WorldID == 0) && row.ProfitType == type)
                sum += row.Profit * static_cast<float>(info->Lv());
        }
    }
    return sum;
}

int UpgradeMgr::GetCanUpgradeCount() const {
    int count = 0;
    for (const auto& info : infos_)
        if (info->IsUnLock() && info->CanUpgrade()) ++count;
    return count;
}

UpgradeInfo* UpgradeMgr::GetInfo(int index) const {
    for (const auto& info : infos_)
        if (info->refUpgrade.Index == index) return info.get();
    return nullptr;
}
