#pragma once

#include <map>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"

class MsgArgs;

// Asks once for a store rating, when the first floor reaches its set level.
class RateMgr : public Singleton<RateMgr> {
public:
    void Init() { InitMsg(); }
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    void ShowRateWindow(int floorID, int lv);
    // The rating dialog of the phone's store.
    void ShowRate();

    std::map<int, int> floorLvDic{{1, 15}};

private:
    friend class Singleton<RateMgr>;
    RateMgr() = default;

    void OnShowRate(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
