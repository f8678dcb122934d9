/*
 * Declares the owner of the timer rows, together with the bus subscriptions that drive them.
 */
#pragma once

#include <memory>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/ListHeight.h"
#include "ui/items/TimeProgressView.h"

class MsgArgs;

// The list of running timers (auto-collect, speed boost) under the boost multiplier.
class TimePanelProxy {
public:
    explicit TimePanelProxy(engine::GameObject* itemGO);
    ~TimePanelProxy();
    // Subscriptions are registered with this object's address, which a copy would not share.
    TimePanelProxy(const TimePanelProxy&) = delete;
    TimePanelProxy& operator=(const TimePanelProxy&) = delete;

    void SetData();
    void ClearData();
    void Step(float deltaTime);
    void RefreshHeight();
    TimeProgressView* View(FlyRewardType type);

    engine::GameObject* rectTr = nullptr;
    // Seconds gathered by Step since the last refresh; back to zero once refreshTime is reached.
    float curTime = 0;
    const float refreshTime = 1;
    std::vector<std::unique_ptr<TimeProgressView>> viewList;
    ListHeight height;

private:
    void OnAutoCollectOpen(const MsgArgs& objs);
    void OnSpeedBoostOpen(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
