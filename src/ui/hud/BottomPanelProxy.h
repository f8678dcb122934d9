#pragma once

#include "frame/core/BusSubscriptions.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MsgArgs;

// The bottom of the main screen: collect with the factory's coin, factory navigation, the
// portal, and the shop, missions, upgrades and achievements with their badges. Navigation
// and the portal stand beside the spawn yard and step away while the world is scrolled up,
// where they would cover the floors' panels.
class BottomPanelProxy {
public:
    explicit BottomPanelProxy(engine::GameObject* itemGO);
    ~BottomPanelProxy();
    BottomPanelProxy(const BottomPanelProxy&) = delete;
    BottomPanelProxy& operator=(const BottomPanelProxy&) = delete;

    void OnOpen();
    void OnClose();
    // The five feature buttons (shop, collect, mission, upgrade, achievement).
    void ShowBtn(bool show);
    void Refresh();
    void RefreshMissionTip();
    void RefreshAchievement();
    void RefreshFactoryCoin();
    void RefreshWorldBtn();
    // The world camera's word on whether the spawn yard is in view.
    void ShowYard(bool inView);
    void Collect();

    engine::GameObject* ItemGO = nullptr;
    engine::Button* btnShop = nullptr;
    engine::Button* btnMission = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnPre = nullptr;
    engine::Button* btnPortal = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Button* btnAchievement = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::Text* txtAchTip = nullptr;
    engine::GameObject* achTipTR = nullptr;
    engine::Text* txtMissionTip = nullptr;
    engine::GameObject* missionTipTR = nullptr;
    engine::GameObject* psCoin = nullptr;
    // Collect bursts played, for tests and the console.
    int burstCount = 0;
    bool yardInView = true;

private:
    void Wire();
    void OnAchievement(const MsgArgs& objs);
    void OnMissionTip(const MsgArgs& objs);
    void OnFloorUnlock(const MsgArgs& objs);
    void OnFactoryChange(const MsgArgs& objs);
    void OnUnlockAllView(const MsgArgs& objs);
    void OnFactoryCoinChange(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
