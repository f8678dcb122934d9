#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "refdata/tables/ProgressionEnums.h"

class MissionData;
class MissionInfo;
class MsgArgs;

// The three mission slots and the scripted missions behind them. Progress arrives as
// MissionValueAdd from the economy and the minute counter; a claim refills the slot at once.
class MissionMgr : public Singleton<MissionMgr> {
public:
    ~MissionMgr();

    void Init();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();
    // Rows from the table, slots from the store (empty ones filled), then the tip count.
    void InitList();
    void InitCurMission();
    void MissionValueAdd(const MsgArgs& objs);
    // Gives the slot its next mission: the first idle scripted row, else a generated one.
    void SetMissionInfo(MissionInfo& info);
    // After a claim: refills that slot and every empty one.
    void MissionComplete(MissionInfo& info);
    // Posts MissionTip when the number of claimable slots changed.
    void RefreshMissionTip();
    MissionData* GetMissionData(int missionId) const;

    const std::vector<std::unique_ptr<MissionInfo>>& CurMissionList() const { return curMissionList; }
    // The slot, or null outside 0..2.
    MissionInfo* GetMission(int slot) const;

    // Shared counters of the scripted missions: the type name, plus "_" and the factory when one is given.
    static std::string CounterKey(MissionType type, int factor);
    static double ReadCounter(const std::string& key);

    int CompleteCount = 0;
    const int maxSelectMission = 3;

private:
    friend class Singleton<MissionMgr>;
    MissionMgr();

    bool AnySlotHolds(MissionType type) const;
    MissionData* FirstIdle() const;
    void SetRandomMission(MissionInfo& info);
    static void AddToCounter(MissionType type, double value, int factor);
    static void WriteCounter(const std::string& key, double value);

    std::vector<std::unique_ptr<MissionInfo>> curMissionList;
    std::vector<std::unique_ptr<MissionData>> missionDataList;
    const std::vector<MissionType> randomTypeList;

    BusSubscriptions subscriptions_;
};
