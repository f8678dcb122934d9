#pragma once

#include <map>
#include <memory>
#include <vector>

#include "frame/core/Singleton.h"
#include "progression/research/UpgradeInfo.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/ProgressionEnums.h"

// The global upgrades (research) by currency, and the research bonus of each channel.
class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    using InfoList = std::vector<UpgradeInfo*>;

    // Builds the lists and answers the economy's research query.
    void Init();
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}
    void InitDic();

    // The rows the research window lists for a tab.
    InfoList GetTypeList(UpgradeType type) const;
    // Summed bonus of one channel over the upgrades that count in the current world.
    float GetProfit(ProfitType type) const;
    int GetCanUpgradeCount() const;
    // The upgrade of a row index, or null.
    UpgradeInfo* GetInfo(int index) const;

private:
    friend class Singleton<UpgradeMgr>;
    UpgradeMgr() = default;

    std::vector<std::unique_ptr<UpgradeInfo>> infos_;
    std::map<UpgradeType, InfoList> upgradeDic;
};
