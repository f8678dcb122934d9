/*
 * Declares the mission list window, which keeps the rows and the views drawn on them side by side
 * and updates on mission messages.
 */
#pragma once

#include <memory>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/items/MissionView.h"
#include "ui/framework/RowList.h"

class MsgArgs;

// The three mission slots; claiming one slides it out and its replacement in.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnDestroy() override;

    void RefreshList();
    void OnSlideOutEnd(MissionView* view);

    engine::Button* btnClose = nullptr;
    RowList rows;
    // Grows to the mission count and is emptied on destruction; entry i draws on row i.
    std::vector<std::shared_ptr<MissionView>> viewList;
    bool inAnim = false;

private:
    void OnMissionValueChange(const MsgArgs& objs);
    void OnMissionComplete(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
