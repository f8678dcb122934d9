/*
 * Shows one factory: it builds views for the unlocked floors, runs the goods from belt to
 * collector, and slides the whole factory in and out. A floor view is either in floorViewDic,
 * keyed by FloorID and on show, or in floorViewList, free for reuse; floorViews_ owns both kinds.
 * Goods enter finishList through RecycleProduct, move in Update and leave through EggRecycleAction
 * or ClearProducts. SetData starts a showing, HideFactoryView or ClearData ends it, and PutAway is
 * the last call before the view is deleted.
 */
#include "view/FactoryView.h"

#include <algorithm>

#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "economy/SpawnNestInfo.h"
#include "frame/present/ObjectPool.h"
#include "frame/core/Send.h"
#include "platform/core/Services.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenRunner.h"
#include "refdata/tables/RefFloor.h"
#include "view/FactoryCollectUI.h"
#include "view/EggRecycleProxy.h"
#include "view/FactoryUI.h"
#include "view/FinishedProductView.h"
#include "view/FloorUI.h"
#include "view/FloorView.h"
#include "view/SpawnCenterView.h"
#include "view/ViewFind.h"
#include "view/ViewFx.h"

using engine::GameObject;

namespace {

// "Floor_Chicken_1" for an even floor index, "Floor_Chicken_2" for an odd one.
std::string FloorTemplate(const FloorInfo& floor) {
    ::FactoryType type = floor.RefFloor ? floor.RefFloor->FactoryType : floor.FactoryType;
    return "Floor_" + std::string(EnumName(type)) + (floor.GetFloorIndex() % 2 == 0 ? "_1" : "_2");
}

}  // namespace

FactoryView::FactoryView(GameObject* factory) : ItemGO(factory) {
    BindCollector();
    FactoryUI = std::make_unique<::FactoryUI>(ViewFind::Child(factory, "FactoryUI"));
    FactoryCollectUI = std::make_unique<::FactoryCollectUI>(ViewFind::Child(factory, "collectUI"));
    FloorParent = ViewFind::Child(factory, "Floors");
    // The order of the children decides which floor each anchor serves, as FloorPoint indexes this
    // list directly.
    if (FloorParent) floorPointList = FloorParent->Children();
    SpawnCenterView = std::make_unique<::SpawnCenterView>(this, ViewFind::Child(factory, "SpawnCenter"));
    finishList.reserve(64);
}

// Defined here because the header merely forward declares the types that its unique_ptr members
// delete.
FactoryView::~FactoryView() = default;

void FactoryView::BindCollector() {
    GameObject* recycle = ViewFind::Child(ItemGO, "Recycle");
    if (!recycle) return;
    eggRecycle = recycle->GetComponent<EggRecycleProxy>();
    if (!eggRecycle) eggRecycle = recycle->AddComponent<EggRecycleProxy>();
    // The callback holds `this`, so PutAway has to clear it before the view goes.
    eggRecycle->recycleAction = [this](GameObject* object) { EggRecycleAction(object); };
}

GameObject* FactoryView::FloorPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(floorPointList.size())) return nullptr;
    return floorPointList[static_cast<std::size_t>(index)];
}

void FactoryView::SetData(::FactoryInfo* info, bool showAnim, bool isRight, Action action) {
    // Set before the rest, since the floor views and both panels get their figures through it. The
    // state on the next line makes Hidden() false, which keeps the view from being put away.
    FactoryInfo = info;
    State = ItemState::InUse;
    CreateFloorView(true);
    FactoryUI->SetData(this);
    FactoryCollectUI->SetData(this);
    Show(showAnim, isRight, std::move(action));
    ItemGO->SetActive(true);
    SpawnCenterView->SetData();
}

void FactoryView::Show(bool anim, bool right, Action action) {
    moveTW.Kill();
    // Without a slide `action` is not called and no FactoryChangeComplete goes out.
    if (!anim) {
        inMoveFactory = false;
        ItemGO->SetLocalPosition({0, 0, 0});
        return;
    }
    inMoveFactory = true;
    ItemGO->SetLocalPosition({right ? offsetPosX : -offsetPosX, 0, 0});
    moveTW = engine::Services::Get().tweens->DoLocalMoveX(ItemGO, 0, time).OnComplete([this, action] {
        // The flag falls before the callback and the message, so code reacting to either finds the
        // factory settled and may start the next slide.
        inMoveFactory = false;
        if (action) action();
        Send::SendMsg(SendType::FactoryChangeComplete);
    });
}

void FactoryView::HideFactoryView(bool anim, bool right) {
    moveTW.Kill();
    if (!anim) {
        ClearData();
    } else {
        inMoveFactory = true;
        // Mirrors Show: with `right` set, the old factory ends at x -25 while the new one comes in
        // from 25.
        moveTW = engine::Services::Get()
                     .tweens->DoLocalMoveX(ItemGO, right ? -offsetPosX : offsetPosX, time)
                     .OnComplete([this] {
                         inMoveFactory = false;
                         ClearData();
                     });
    }
    // Goods vanish at once instead of riding along, and RecycleProduct lets no new ones in while
    // the slide lasts.
    ClearProducts();
}

void FactoryView::Update(float dt) {
    for (auto& [id, view] : floorViewDic)
        if (view->State == ItemState::InUse) view->Update(dt);
    // OnUpdate must not add or remove goods, because this loop walks finishList itself.
    for (FinishedProductView* good : finishList) good->OnUpdate(dt);
    // Nests follow the model every frame, also after hatches and merges made elsewhere.
    SpawnCenterView->Refresh();
    if (curFxTime > 0) curFxTime -= dt;
}

void FactoryView::CreateFloorView(bool isInit) {
    if (!FactoryInfo) return;
    for (const auto& [id, floor] : FactoryInfo->FloorDic()) {
        if (floor->State != FloorState::Unlock || !floor->RefFloor) continue;
        int key = floor->RefFloor->FloorID;
        // Floors that already have a view are passed over, so the call can be repeated after each
        // unlock and adds just the new ones.
        if (floorViewDic.count(key)) continue;
        FloorView* view = TakeFloorView(*floor);
        if (!view) continue;
        floorViewDic[key] = view;
        view->SetData(floor.get(), 0, isInit);
    }
}

// A free view of the same animal kind and template, moved onto this floor's anchor; else a
// new one from the pool. Matching the template too keeps the even and odd floors apart.
FloorView* FactoryView::TakeFloorView(::FloorInfo& floor) {
    std::string name = FloorTemplate(floor);
    GameObject* anchor = FloorPoint(floor.GetFloorIndex());
    ::FactoryType type = floor.RefFloor->FactoryType;
    auto it = std::find_if(floorViewList.begin(), floorViewList.end(), [&](FloorView* v) {
        // A null FloorInfo marks a view as free. The name must carry the "(Clone)" suffix as well:
        // a chicken floor with index 2 looks for "Floor_Chicken_1(Clone)".
        return !v->FloorInfo && v->AnimalType == type && v->ItemGO->Name() == name + "(Clone)";
    });
    if (it != floorViewList.end()) {
        FloorView* view = *it;
        floorViewList.erase(it);
        if (anchor) view->ItemGO->SetParent(anchor);
        view->ItemGO->SetLocalPosition({0, 0, 0});
        return view;
    }
    GameObject* object = ObjectPool::Instance().Get("Floor", name, anchor, true);
    if (!object) return nullptr;
    // Each view is held by pointer, so the raw pointers in floorViewDic and floorViewList stay
    // valid when this vector grows.
    floorViews_.push_back(std::make_unique<FloorView>(object, type, this));
    return floorViews_.back().get();
}

void FactoryView::ClearData() {
    moveTW.Kill();
    inMoveFactory = false;
    State = ItemState::None;
    FactoryUI->ClearData();
    FactoryCollectUI->ClearData();
    // Keeps each view in the free list once. TakeFloorView erases a single entry, so a duplicate
    // would leave a view in use still listed as free.
    for (auto& [id, view] : floorViewDic)
        if (std::find(floorViewList.begin(), floorViewList.end(), view) == floorViewList.end())
            floorViewList.push_back(view);
    floorViewDic.clear();
    for (FloorView* view : floorViewList) view->ClearData();
    ClearProducts();
    ItemGO->SetActive(false);
}

void FactoryView::PutAway() {
    // The collector may still report a contact before the object is freed at the frame's end.
    if (eggRecycle) eggRecycle->recycleAction = nullptr;
    if (engine::Scene* scene = engine::Services::Get().scene) scene->Destroy(ItemGO);
}

void FactoryView::ClearProducts() {
    // Recycle must leave finishList alone during this walk; the list is emptied in one go
    // afterwards.
    for (FinishedProductView* view : finishList) RecycleFinished(view);
    finishList.clear();
}

void FactoryView::RefreshSpeed() {
    for (auto& [id, view] : floorViewDic) view->RefreshAnimSpeed();
}

void FactoryView::RefreshFloor() {
    FactoryUI->RefreshUI();
    if (FactoryInfo)
        for (const auto& [id, floor] : FactoryInfo->FloorDic())
            if (floor->State == FloorState::Unlock)
                if (FloorView* view = GetFloorViewWithInfo(floor.get())) view->Refresh();
    FactoryCollectUI->RefreshIncome();
}

void FactoryView::RefreshUI() {
    FactoryUI->RefreshUI();
    for (auto& [id, view] : floorViewDic) view->floorUI->Refresh();
}

void FactoryView::RefreshIncome() { FactoryCollectUI->RefreshIncome(); }
void FactoryView::RefreshCollectCoin() { FactoryCollectUI->RefreshCoin(); }
void FactoryView::RefreshUnlock() { FactoryUI->RefreshUnlock(); }

FloorView* FactoryView::GetFloorViewWithID(int floorID) const {
    auto it = floorViewDic.find(floorID);
    return it == floorViewDic.end() ? nullptr : it->second;
}

FloorView* FactoryView::GetFloorViewWithInfo(const ::FloorInfo* info) const {
    return info && info->RefFloor ? GetFloorViewWithID(info->RefFloor->FloorID) : nullptr;
}

SpawnNestView* FactoryView::GetSpawnNestView(const GameObject* tr) const {
    return SpawnCenterView->GetSpawnNestView(tr);
}

// The floor that owns `tr`: the floor object itself or anything on it (the animal point the
// merge drag's ray hits).
FloorView* FactoryView::GetFloorView(const GameObject* tr) const {
    // Climbs from the given object towards the root and returns at the first floor object met; for
    // null the loop never starts.
    for (const GameObject* o = tr; o; o = o->Parent())
        for (auto& [id, view] : floorViewDic)
            if (view->ItemGO == o) return view;
    return nullptr;
}

void FactoryView::HideFloorView(int FloorID) {
    auto it = floorViewDic.find(FloorID);
    if (it == floorViewDic.end()) return;
    FloorView* view = it->second;
    floorViewDic.erase(it);
    // Clearing belongs to the move into the free list, because TakeFloorView skips a view that
    // still has a floor.
    view->ClearData();
    floorViewList.push_back(view);
}

// Puts a new good in flight at `position` and lists it in finishList, without which the collector
// would ignore it. A good asked for during a slide is dropped, not queued.
void FactoryView::RecycleProduct(const std::string& name, engine::Vec3 position, float dir) {
    if (inMoveFactory) return;
    if (FinishedProductView* good = GetFinishedProduct(name, position, dir)) finishList.push_back(good);
}

FinishedProductView* FactoryView::GetFinishedProduct(const std::string& name, engine::Vec3 position,
                                                     float dir) {
    GameObject* object = ObjectPool::Instance().Get("Product", name);
    if (!object) return nullptr;
    auto* good = object->GetComponent<FinishedProductView>();
    if (!good) good = object->AddComponent<FinishedProductView>();
    good->Init(this, position, dir);
    return good;
}

void FactoryView::EggRecycleAction(GameObject* object) {
    auto* good = object ? object->GetComponent<FinishedProductView>() : nullptr;
    auto it = std::find(finishList.begin(), finishList.end(), good);
    // Only this factory's own goods in flight count; anything else that wanders in is ignored.
    if (!good || it == finishList.end()) return;
    // Taken off the list first, so a second report of the same good fails the test above.
    finishList.erase(it);
    RecycleFinished(good);
    if (FactoryInfo && FactoryInfo->CurSpawnNest()) {
        FactoryInfo->CurSpawnNest()->AddProgress();
        SpawnCenterView->Refresh();
    }
    // Limits the effect, not the count: with the 0.2 s cooldown, goods arriving at 0, 0.1 and 0.25
    // s are all collected, but just the first and third play it.
    if (curFxTime > 0) return;
    curFxTime = fxCoolDownTime;
    ViewFx::Play("Fx_EggCollect", eggRecycle ? eggRecycle->gameObject() : ItemGO, 0.5f, {0, 1, 0});
}

void FactoryView::RecycleFinished(FinishedProductView* view) { view->Recycle(); }

bool FactoryView::ChuteTop(engine::Vec3 from, int mask, float& y) {
    constexpr float kDepth = 10;  // far below any belt
    if (!chuteKnown_) {
        engine::RaycastHit hit;
        // A miss or a trigger hit returns false and stores nothing, so a later call casts again.
        if (!engine::Physics::Raycast(engine::Ray{from, {0, -1, 0}}, kDepth, mask, hit) ||
            hit.collider->isTrigger)
            return false;
        // Kept in the factory's own space so the answer follows the factory: a hit at world y 3 in
        // an unscaled, upright factory at y 2 stores 1.
        chuteY_ = ItemGO->InverseTransformPoint(hit.point).y;
        chuteKnown_ = true;
    }
    y = ItemGO->TransformPoint({0, chuteY_, 0}).y;
    return true;
}
