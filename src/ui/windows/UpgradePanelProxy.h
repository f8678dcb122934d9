#pragma once

#include "progression/research/UpgradeMgr.h"

namespace engine {
class Button;
class GameObject;
class RecyclingList;
class ScrollRect;
}  // namespace engine

// One tab of the research window (common or epic): a recycling list of its upgrades.
class UpgradePanelProxy {
public:
    UpgradePanelProxy(engine::GameObject* itemGO, engine::Button* tab, UpgradeType type);

    void Show(UpgradeType current);
    void SetData();
    void ClearData();
    void Refresh();
    void ScrollToTop();

    engine::GameObject* ItemGO = nullptr;
    UpgradeType upgradeType;
    engine::Button* btnTitle = nullptr;
    engine::RecyclingList* circularScroll = nullptr;
    engine::ScrollRect* SR = nullptr;
    UpgradeMgr::InfoList infoList;
};
