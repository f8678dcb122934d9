#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTypes.h"
#include "platform/core/Vec3.h"
#include "platform/tween/TweenHandle.h"

class EggRecycleProxy;
class FactoryCollectUI;
class FactoryInfo;
class FactoryUI;
class FinishedProductView;
class FloorInfo;
class FloorView;
class SpawnCenterView;
class SpawnNestView;

namespace engine {
class GameObject;
}

// One factory in the scene: its floors, the goods that leave their belts and roll into the
// collector, its in-world panels, and its slides in and out.
class FactoryView {
public:
    using Action = std::function<void()>;

    explicit FactoryView(engine::GameObject* factory);
    ~FactoryView();
    FactoryView(const FactoryView&) = delete;
    FactoryView& operator=(const FactoryView&) = delete;

    void SetData(::FactoryInfo* info, bool showAnim, bool isRight, Action action);
    void Show(bool anim, bool right, Action action);
    void HideFactoryView(bool anim, bool right);
    void Update(float dt);
    void CreateFloorView(bool isInit);
    void ClearData();
    void ClearProducts();
    // Once cleared and off screen: its scene objects (floors, animals, goods) go; the view is
    // made again from the model when the factory is shown again.
    void PutAway();
    bool Hidden() const { return State == ItemState::None && !inMoveFactory; }
    void RefreshSpeed();
    void RefreshFloor();
    void RefreshUI();
    void RefreshIncome();
    void RefreshCollectCoin();
    void RefreshUnlock();
    FloorView* GetFloorViewWithID(int floorID) const;
    FloorView* GetFloorViewWithInfo(const ::FloorInfo* info) const;
    FloorView* GetFloorView(const engine::GameObject* tr) const;
    SpawnNestView* GetSpawnNestView(const engine::GameObject* tr) const;
    void HideFloorView(int FloorID);
    void RecycleProduct(const std::string& name, engine::Vec3 position, float dir);
    FinishedProductView* GetFinishedProduct(const std::string& name, engine::Vec3 position, float dir);
    void EggRecycleAction(engine::GameObject* object);
    // World height of the chute's top under `from`, for colliders of a layer in `mask`; false
    // when nothing solid lies below. The chute is flat and level, so the first answer is kept.
    bool ChuteTop(engine::Vec3 from, int mask, float& y);
    // The anchor of the floor with this index, or null.
    engine::GameObject* FloorPoint(int index) const;

    static constexpr float kFxCoolDown = 0.2f;

    engine::GameObject* ItemGO;
    ::FactoryInfo* FactoryInfo = nullptr;
    std::unique_ptr<::FactoryUI> FactoryUI;
    std::unique_ptr<::FactoryCollectUI> FactoryCollectUI;
    ItemState State = ItemState::None;
    engine::GameObject* FloorParent = nullptr;
    std::vector<engine::GameObject*> floorPointList;
    const float offsetPosX = 25;
    const float time = 0.25f;
    engine::TweenHandle moveTW;
    std::map<int, FloorView*> floorViewDic;
    std::vector<FloorView*> floorViewList;
    EggRecycleProxy* eggRecycle = nullptr;
    std::vector<FinishedProductView*> finishList;
    std::unique_ptr<::SpawnCenterView> SpawnCenterView;
    float curFxTime = 0;
    const float fxCoolDownTime = kFxCoolDown;
    bool inMoveFactory = false;

private:
    void BindCollector();
    FloorView* TakeFloorView(::FloorInfo& floor);
    void RecycleFinished(FinishedProductView* view);

    std::vector<std::unique_ptr<FloorView>> floorViews_;  // owns every floor view made
    bool chuteKnown_ = false;
    float chuteY_ = 0;  // the chute's top, in the factory's space
};
