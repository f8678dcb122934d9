#pragma once

#include <memory>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "refdata/parser/OrderedMap.h"

class AchievementData;
class AchievementInfo;
class MsgArgs;

// Per-world achievements: products of the current world count towards its rows, and each
// claimed row raises its world's profit, which the world's floors read through GetProfit.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    using InfoMap = OrderedMap<int, std::unique_ptr<AchievementInfo>>;

    ~AchievementMgr();

    // Builds the worlds from the table, registers the handlers and the profit query.
    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    void InitDic();
    void SaveData();
    // Marks the open achievements of every world below `worldID` as skipped.
    void Skip(int worldID);

    // Summed profit of the claimed achievements of a world; 0 for a world without rows.
    float GetProfit(int world) const;
    // The rows the achievement window lists: the current world, and in the first worlds the next ones up to
    // 102.
    std::vector<AchievementData*> GetDataList() const;
    // Claimable rows of the current world.
    int GetCanCompleteCount() const;
    // The row with that table Index, or null.
    AchievementData* GetData(int index) const;

private:
    friend class Singleton<AchievementMgr>;
    AchievementMgr();

    void OnSaveGame(const MsgArgs& objs);
    void OnWorldChange(const MsgArgs& objs);
    void OnAddAchievement(const MsgArgs& objs);
    AchievementInfo* GetInfo(int world) const;

    InfoMap infoDic;

    BusSubscriptions subscriptions_;
};
