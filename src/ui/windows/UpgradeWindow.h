/*
 * Declares the window's two tab panels, its selected tab and the handle of its delayed scroll.
 * InitMsg and ClearMsg work as a pair: what the first subscribes or listens to, the second
 * removes.
 */
#pragma once

#include <memory>

#include "frame/core/BusSubscriptions.h"
#include "platform/tween/TweenHandle.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/windows/UpgradePanelProxy.h"

class MsgArgs;

// Research: the common and the epic upgrades on two tabs; it always opens on the common tab.
class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ChangeUpgradeType(UpgradeType type);

    engine::Button* btnClose = nullptr;
    // Empty until InitCtrl creates it; the window's other methods dereference it unchecked.
    std::shared_ptr<UpgradePanelProxy> common;
    std::shared_ptr<UpgradePanelProxy> epic;
    UpgradeType upgradeType = UpgradeType::Common;
    engine::TweenHandle scrollDelay;

private:
    void OnGoldChange(const MsgArgs& objs);
    void OnDiamondChange(const MsgArgs& objs);
    void OnResearchRefresh(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
