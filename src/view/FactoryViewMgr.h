#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"

class FactoryInfo;
class FactoryView;
class MsgArgs;
class ProductInfo;
class SpawnNestView;

namespace engine {
class GameObject;
}

// The factory scene: the view of the factory shown, following the model through the bus, the
// slides between neighbour factories, and the portal to the next world. A factory left is put
// away once its slide ends, so the scene holds what is on screen, not every factory visited.
class FactoryViewMgr : public Singleton<FactoryViewMgr> {
public:
    using Action = std::function<void()>;

    ~FactoryViewMgr();

    void Init();
    void Clear() { ClearMsg(); }
    // Per-frame step of the current view.
    void Update();
    void InitMsg();
    void ClearMsg();
    void InitFactory();
    FactoryView* CreateView(::FactoryInfo* factoryInfo, int factoryID, bool isShowAnim, bool isRight,
                            Action action);
    void NextFactor(bool isNext);
    void ShowPortal();
    void SetPortal(const std::string& nameKey);
    void RefreshUI();
    void MoveComplete(int FloorID, const std::string& ProductSID, ProductInfo* productInfo);
    FactoryView* CurrentView() const { return currentFactoryView; }
    // The current factory's nest view whose object is `tr`, or null.
    SpawnNestView* GetSpawnNestView(const engine::GameObject* tr) const;
    // The view of a factory on screen or sliding out, or null.
    FactoryView* ViewOf(int factoryID) const;
    bool InChange() const { return inChange; }
    // The portal object of this name, when it was created.
    engine::GameObject* Portal(const std::string& nameKey) const;

    std::map<std::string, engine::GameObject*> portalDic;
    // The views on screen: the current one, and the one sliding out.
    std::map<int, std::unique_ptr<FactoryView>> factoryViewDic;
    FactoryView* currentFactoryView = nullptr;
    const ::FactoryInfo* lastFactoryInfo = nullptr;
    bool inChange = false;

private:
    friend class Singleton<FactoryViewMgr>;
    FactoryViewMgr();

    void LeavePortal();
    void PutAwayHidden();
    std::string PortalName() const;

    void OnGoldChange(const MsgArgs& objs);
    void OnFactoryChange(const MsgArgs& objs);
    void OnFloorEarnCoin(const MsgArgs& objs);
    void OnFloorUnlock(const MsgArgs& objs);
    void OnFloorUpgrade(const MsgArgs& objs);
    void OnProductMoveComplete(const MsgArgs& objs);
    void OnCheckUnlockTimeChange(const MsgArgs& objs);
    void OnFactoryCoinChange(const MsgArgs& objs);
    void OnLangChange(const MsgArgs& objs);
    void OnProductInfoChange(const MsgArgs& objs);
    void OnSpeedBoostOpen(const MsgArgs& objs);
    void OnIncomeChange(const MsgArgs& objs);
    void OnHidePortal(const MsgArgs& objs);
    void OnWorldChange(const MsgArgs& objs);
    void OnShowPortal(const MsgArgs& objs);
    void OnNextFactory(const MsgArgs& objs);
    void OnPreFactory(const MsgArgs& objs);
    void OnShowNewFloor(const MsgArgs& objs);
    void OnUnlockAllView(const MsgArgs& objs);
    void OnFloorPrestigeUpgrade(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
