#pragma once

#include <memory>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "platform/core/Vec3.h"
#include "platform/tween/TweenHandle.h"
#include "progression/boosts/FlyRewardType.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class FlyRoute;
class MsgArgs;

// The flying bonus: it flies in, swings from side to side every 7 s and leaves after 30 s
// unless the player taps it. Positions are in the bonus's own plane (units of kUnit pixels
// from the screen's centre after the fixed offset).
class FlyRewardProxy {
public:
    static constexpr float ANIM_TIME = 4;
    static constexpr float WAIT_TIME = 3;
    static constexpr float Z_POS = 99;
    static constexpr float REWARD_DISAPPEAR_TIME = 30;
    static constexpr float kUnit = 150;

    explicit FlyRewardProxy(engine::GameObject* itemGO);
    ~FlyRewardProxy();
    FlyRewardProxy(const FlyRewardProxy&) = delete;
    FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;

    void OnOpen();
    void OnClose();
    void Show();
    void Reset();
    void RepeMove();
    void Hide();
    void OnClick();
    void Step();
    bool IsShown() const;
    // The n points from s to e, rocking up and down about the line between them, into `points`.
    static void GetPath(engine::Vec3 s, engine::Vec3 e, int n, std::vector<engine::Vec3>& points);

    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* Trans = nullptr;
    int dir = 1;
    double startTime = 0;
    engine::Button* btnReward = nullptr;
    engine::Vec3 spawnPos{4, 0, Z_POS};
    engine::Vec3 repePos{2, 3, Z_POS};
    engine::Vec3 offsetPos{0, -10, 0};
    engine::TweenHandle moveTW;
    engine::TweenHandle repeTW;
    bool isRecycle = false;
    engine::TweenHandle coDelay;
    double reward = 0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    std::vector<engine::GameObject*> rewardModelList;
    engine::GameObject* caption = nullptr;
    std::vector<engine::Vec3> posList{{2, 3, Z_POS}, {0, 0, 100}, {2, -3, Z_POS}};

private:
    void OnShowFlyReward(const MsgArgs& objs);
    void StopAll();
    void PickRepePos();
    void FollowLocalPath(float time, engine::TweenHandle& slot);
    // Into local_: a path from where the bonus is (the rocking curve; or, `straight`, a level
    // line in from the screen's edge, its start first) to the stop that keeps it off the most
    // buttons, on the side `side` when it can.
    bool PlanClearPath(int side, bool straight);
    // Into local_: the 5-point rocking curve between two local positions.
    void PlanCurve(engine::Vec3 from, engine::Vec3 to);
    engine::Vec3 ToLocal(engine::Vec3 p) const;
    engine::Vec3 FromLocal(engine::Vec3 p) const;

    std::vector<engine::Vec3> path_;  // reused by every flight
    std::vector<engine::Vec3> local_;
    std::unique_ptr<FlyRoute> route_;
    int plans_ = 0;
    BusSubscriptions subscriptions_;
};
