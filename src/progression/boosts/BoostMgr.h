#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/BonusChannels.h"
#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "progression/boosts/BoostInfo.h"
#include "progression/boosts/BoostTimer.h"

class MsgArgs;

// Boost charges and timers, the total multiplier of all floor earnings, and the clock of the
// flying reward offer.
class BoostMgr : public Singleton<BoostMgr> {
public:
    static constexpr float MAX_SHOW_FLY_TIME = 60.0f;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    // Every frame: the timers, then the offer clock.
    void Update();
    void UpdateFlyTime(float deltaTime);
    void QuitGame();
    void InitList();
    void SetTotalMul();

    float GetTotalMul() const { return TotalMul > 0 ? TotalMul : 1.0f; }
    void AddTime(BoostType type, std::int64_t time);
    void AddBoost(int index, bool use, bool showTip);
    BoostInfo* GetInfo(int index);
    BoostTimer* GetTimer(BoostType type);
    // Boost time left at the last save, one entry per boost type, shortest first.
    BoostTimeList GetUseTimeDic() const;
    // "x6" while boosts run, else empty.
    std::string GetBoostMulDes() const;

    std::vector<std::unique_ptr<BoostInfo>> infoList;
    std::vector<std::unique_ptr<BoostTimer>> timerList;
    bool IsShowFly = false;
    float TotalMul = 0;
    float curShowFlyTime = 0;

private:
    friend class Singleton<BoostMgr>;
    BoostMgr() = default;

    void OnHideFlyReward(const MsgArgs& objs);
    void OnSaveGame(const MsgArgs& objs);
    void OnOfflineTimeGain(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
