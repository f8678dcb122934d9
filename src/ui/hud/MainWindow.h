#pragma once

#include <memory>

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/hud/BottomPanelProxy.h"
#include "ui/hud/FlyRewardProxy.h"
#include "ui/framework/FrameTicker.h"
#include "ui/hud/PlayerButtonsProxy.h"
#include "ui/hud/TopPanelProxy.h"

class MsgArgs;

// The main heads-up screen: the top panel, the bottom panel and the flying bonus. Its
// buttons stay hidden until the first income; from then on they stay.
class MainWindow : public BaseWindowWrapper<MainWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnDestroy() override;

    void ShowBtn();

    bool isShowBtn = false;
    std::shared_ptr<TopPanelProxy> topPanelProxy;
    std::shared_ptr<FlyRewardProxy> flyRewardProxy;
    std::shared_ptr<BottomPanelProxy> bottomPanelProxy;
    std::shared_ptr<PlayerButtonsProxy> playerButtons;

private:
    void OnFloorUnlock(const MsgArgs& objs);
    void Step(float deltaTime);

    FrameTicker ticker_;

    BusSubscriptions subscriptions_;
};
