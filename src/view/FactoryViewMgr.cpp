/*
 * Keeps the factory views and decides which one is on screen, driven by messages from Send.
 * InitFactory swaps to the current factory at once and NextFactor does it with a slide; both go
 * through CreateView, which reuses or builds the view and refuses the factory it was last given.
 * Other handlers pass a model change on to the current view, if there is one. Update runs that
 * view alone, then puts away views that have finished leaving. Portals are separate scene objects,
 * switched on and off by SetPortal.
 */
#include "view/FactoryViewMgr.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "frame/present/ObjectPool.h"
#include "frame/core/Send.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "refdata/tables/RefMap.h"
#include "view/FactoryUI.h"
#include "view/FactoryView.h"
#include "view/FloorView.h"
#include "view/AnimalMergeInput.h"
#include "view/CameraViewMgr.h"
#include "view/ViewWindows.h"

namespace {
constexpr const char* kDefaultFactory = "Factory_1_1";
}

FactoryViewMgr::FactoryViewMgr() = default;
FactoryViewMgr::~FactoryViewMgr() = default;

void FactoryViewMgr::Init() {
    // The first factory goes up before the subscriptions exist, so messages sent while it is built
    // reach no handler here.
    InitFactory();
    InitMsg();
}

void FactoryViewMgr::Update() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    // A factory sliding out is not updated; its tween alone moves it. Without a clock the step is
    // 0: the nests still follow the model, but the effect cooldown stands still.
    if (currentFactoryView) currentFactoryView->Update(clock ? clock->DeltaTime() : 0.0f);
    PutAwayHidden();
}

// Not while an animal is carried: the drag may still hold a floor of the factory left.
void FactoryViewMgr::PutAwayHidden() {
    const AnimalMergeInput* drag = CameraViewMgr::Instance().MergeInput();
    if (drag && drag->IsCarrying()) return;
    auto gone = std::erase_if(factoryViewDic, [this](auto& entry) {
        FactoryView* view = entry.second.get();
        // Hidden() stays false during a slide, so a leaving view lives until the end of its tween
        // has cleared it.
        if (view == currentFactoryView || !view->Hidden()) return false;
        // Has to come before the erase deletes the view, because the collector's callback still
        // points at it.
        view->PutAway();
        return true;
    });
    // The goods, labels and animals it left idle in the pool go too: the next factory makes its own.
    if (gone) ObjectPool::Instance().DestroyIdle();
}

void FactoryViewMgr::InitMsg() {
    subscriptions_.Add(SendType::GoldChange, this, &FactoryViewMgr::OnGoldChange);
    subscriptions_.Add(SendType::FactoryChange, this, &FactoryViewMgr::OnFactoryChange);
    subscriptions_.Add(SendType::FloorEarnCoin, this, &FactoryViewMgr::OnFloorEarnCoin);
    // The gold handler serves here too, as it redraws the panel's price buttons whichever balance
    // moved.
    subscriptions_.Add(SendType::DiamondChange, this, &FactoryViewMgr::OnGoldChange);
    subscriptions_.Add(SendType::FloorUnlock, this, &FactoryViewMgr::OnFloorUnlock);
    subscriptions_.Add(SendType::FloorUpgrade, this, &FactoryViewMgr::OnFloorUpgrade);
    subscriptions_.Add(SendType::ProductMoveComplete, this, &FactoryViewMgr::OnProductMoveComplete);
    subscriptions_.Add(SendType::CheckUnlockTimeChange, this, &FactoryViewMgr::OnCheckUnlockTimeChange);
    subscriptions_.Add(SendType::FactoryCoinChange, this, &FactoryViewMgr::OnFactoryCoinChange);
    subscriptions_.Add(SendType::ProductInfoChange, this, &FactoryViewMgr::OnProductInfoChange);
    subscriptions_.Add(SendType::SpeedBoostOpen, this, &FactoryViewMgr::OnSpeedBoostOpen);
    subscriptions_.Add(SendType::TrySetTotalSecondIncome, this, &FactoryViewMgr::OnIncomeChange);
    subscriptions_.Add(SendType::TotalBoostMulChange, this, &FactoryViewMgr::OnIncomeChange);
    subscriptions_.Add(SendType::HidePortal, this, &FactoryViewMgr::OnHidePortal);
    subscriptions_.Add(SendType::WorldChange, this, &FactoryViewMgr::OnWorldChange);
    subscriptions_.Add(SendType::ShowPortal, this, &FactoryViewMgr::OnShowPortal);
    subscriptions_.Add(SendType::NextFactory, this, &FactoryViewMgr::OnNextFactory);
    subscriptions_.Add(SendType::PreFactory, this, &FactoryViewMgr::OnPreFactory);
    subscriptions_.Add(SendType::ShowNewFloor, this, &FactoryViewMgr::OnShowNewFloor);
    subscriptions_.Add(SendType::RefreshFloorView, this, &FactoryViewMgr::OnGoldChange);
    subscriptions_.Add(SendType::UnlockAllView, this, &FactoryViewMgr::OnUnlockAllView);
    subscriptions_.Add(SendType::FloorPrestigeUpgrade, this, &FactoryViewMgr::OnFloorPrestigeUpgrade);
    subscriptions_.Add(SendType::LangChange, this, &FactoryViewMgr::OnLangChange);
}

void FactoryViewMgr::ClearMsg() { subscriptions_.Clear(); }

void FactoryViewMgr::InitFactory() {
    FactoryMgr& mgr = FactoryMgr::Instance();
    ::FactoryInfo* factory = mgr.GetFacotryInfoFromID(mgr.CurFactoryID());
    if (!factory) return;
    FactoryView* view = CreateView(factory, mgr.CurFactoryID(), false, false, nullptr);
    // Null also means the factory is the one last shown, so the FactoryChange sent on opening or
    // leaving a portal does not rebuild it.
    if (!view) return;
    // A factory chosen without a slide replaces the one on screen rather than landing on top of it.
    if (currentFactoryView && currentFactoryView != view) currentFactoryView->HideFactoryView(false, false);
    currentFactoryView = view;
}

FactoryView* FactoryViewMgr::CreateView(::FactoryInfo* factoryInfo, int factoryID, bool isShowAnim,
                                        bool isRight, Action action) {
    // lastFactoryInfo remembers the latest factory asked for; asking for it again gives null, not
    // its view. OnWorldChange resets it to force a fresh showing.
    if (!factoryInfo || factoryInfo == lastFactoryInfo) return nullptr;
    lastFactoryInfo = factoryInfo;
    const RefMap* map = FactoryMgr::Instance().GetMapFromID(factoryID);
    auto it = factoryViewDic.find(factoryInfo->FactoryID);
    if (it == factoryViewDic.end()) {
        std::string name = map ? map->MapName : kDefaultFactory;
        engine::GameObject* object = ObjectPool::Instance().Get("Factory", name);
        if (!object) {
            engine::Log::Error("Factory template missing: " + name);
            return nullptr;
        }
        it = factoryViewDic.emplace(factoryInfo->FactoryID, std::make_unique<FactoryView>(object)).first;
    }
    // A view still on its way out may be picked up again: SetData stops that slide and places the
    // factory anew.
    it->second->SetData(factoryInfo, isShowAnim, isRight, std::move(action));
    return it->second.get();
}

void FactoryViewMgr::NextFactor(bool isNext) {
    // Set from the start of a slide until the new factory's Show reports its end, so quick presses
    // do not stack slides.
    if (inChange) return;
    FactoryMgr& mgr = FactoryMgr::Instance();
    // In the portal either direction just goes back to the factory left behind.
    if (mgr.InPortal) {
        LeavePortal();
        return;
    }
    ::FactoryInfo* target = mgr.GetFacotryInfoFromID(mgr.GetNextFactoryID(isNext));
    if (!target || target->FactoryID == 0) return;
    inChange = true;
    // Both calls get the same direction: for the next factory, the old view leaves to x -25 while
    // the new one enters from 25.
    if (currentFactoryView) currentFactoryView->HideFactoryView(true, isNext);
    FactoryView* view = CreateView(target, target->FactoryID, true, isNext, [this] { inChange = false; });
    if (!view) {
        // Nothing arrives to end the slide: let the next request through.
        inChange = false;
        return;
    }
    currentFactoryView = view;
    // CreateView has already recorded the target in lastFactoryInfo, so if this call leads to a
    // FactoryChange, InitFactory finds nothing to swap.
    mgr.SetCurFactoryID(target->FactoryID);
}

std::string FactoryViewMgr::PortalName() const {
    return "Portal_" + std::to_string(FactoryMgr::Instance().GetPortalID());
}

void FactoryViewMgr::ShowPortal() {
    // Set before the message goes out, so its receivers already find the portal open.
    FactoryMgr::Instance().InPortal = true;
    CameraViewMgr::Instance().ShowCamera(false);
    SetPortal(PortalName());
    Send::SendMsg(SendType::FactoryChange);
    ViewWindows::OpenNewWorld();
}

void FactoryViewMgr::LeavePortal() {
    FactoryMgr& mgr = FactoryMgr::Instance();
    // A second call, say from HidePortal after NextFactor has closed the portal, stops here and
    // sends no further message.
    if (!mgr.InPortal) return;
    mgr.InPortal = false;
    SetPortal("");
    CameraViewMgr::Instance().ShowCamera(true);
    Send::SendMsg(SendType::FactoryChange);
    ViewWindows::CloseNewWorld();
}

// Makes a portal the first time its name comes up and keeps it for later, switching the matching
// one on and the rest off. An empty key makes nothing and matches none, so all are switched off.
// When the pool has no such object nothing is stored, and the next call with that name asks again.
void FactoryViewMgr::SetPortal(const std::string& nameKey) {
    if (!nameKey.empty() && !portalDic.count(nameKey))
        if (engine::GameObject* portal = ObjectPool::Instance().Get("Portal", nameKey))
            portalDic[nameKey] = portal;
    for (auto& [key, portal] : portalDic) portal->SetActive(key == nameKey);
}

engine::GameObject* FactoryViewMgr::Portal(const std::string& nameKey) const {
    auto it = portalDic.find(nameKey);
    return it == portalDic.end() ? nullptr : it->second;
}

SpawnNestView* FactoryViewMgr::GetSpawnNestView(const engine::GameObject* tr) const {
    return currentFactoryView ? currentFactoryView->GetSpawnNestView(tr) : nullptr;
}

// Gives null as well for a factory whose view has been put away.
FactoryView* FactoryViewMgr::ViewOf(int factoryID) const {
    auto it = factoryViewDic.find(factoryID);
    return it == factoryViewDic.end() ? nullptr : it->second.get();
}

void FactoryViewMgr::RefreshUI() {
    if (currentFactoryView) currentFactoryView->RefreshUI();
}

// A floor without a view in the current factory is passed over silently, while having no current
// factory is logged as an error.
void FactoryViewMgr::MoveComplete(int FloorID, const std::string&, ProductInfo* productInfo) {
    if (!currentFactoryView) {
        engine::Log::Error("current Factory View is null!");
        return;
    }
    if (FloorView* floor = currentFactoryView->GetFloorViewWithID(FloorID))
        floor->ProductComplete(productInfo);
}

void FactoryViewMgr::OnGoldChange(const MsgArgs&) { RefreshUI(); }

void FactoryViewMgr::OnFactoryChange(const MsgArgs&) { InitFactory(); }

// Expects the floor's ID as the first argument and the amount, as a double, second; an ID with no
// view in the current factory is ignored.
void FactoryViewMgr::OnFloorEarnCoin(const MsgArgs& objs) {
    if (!currentFactoryView) return;
    if (FloorView* floor = currentFactoryView->GetFloorViewWithID(objs.Get<int>(0)))
        floor->ShowEarn(objs.Get<double>(1));
}

void FactoryViewMgr::OnFloorUnlock(const MsgArgs&) {
    if (currentFactoryView) currentFactoryView->CreateFloorView(false);
}

void FactoryViewMgr::OnFloorUpgrade(const MsgArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshFloor();
}

void FactoryViewMgr::OnProductMoveComplete(const MsgArgs& objs) {
    MoveComplete(objs.Get<int>(0), std::string(objs.Get<std::string_view>(1)), objs.Get<ProductInfo*>(2));
}

void FactoryViewMgr::OnCheckUnlockTimeChange(const MsgArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshUnlock();
}

// Every amount on the panels reads again (a new number notation).
void FactoryViewMgr::OnLangChange(const MsgArgs&) {
    if (!currentFactoryView) return;
    // RefreshFloor covers the unlock panel, the floors and the income; the coin counter is
    // separate and needs its own call.
    currentFactoryView->RefreshFloor();
    currentFactoryView->RefreshCollectCoin();
}

void FactoryViewMgr::OnFactoryCoinChange(const MsgArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshCollectCoin();
}

void FactoryViewMgr::OnProductInfoChange(const MsgArgs& objs) {
    if (!currentFactoryView) return;
    if (FloorView* floor = currentFactoryView->GetFloorViewWithID(objs.Get<int>(0)))
        floor->RefreshProductView();
}

void FactoryViewMgr::OnSpeedBoostOpen(const MsgArgs& objs) {
    if (currentFactoryView) currentFactoryView->RefreshSpeed();
    OnIncomeChange(objs);
}

// Placing, carrying or merging an animal and the boosts change the /s figures on screen.
void FactoryViewMgr::OnIncomeChange(const MsgArgs&) {
    if (!currentFactoryView) return;
    currentFactoryView->RefreshUI();
    currentFactoryView->RefreshIncome();
}

void FactoryViewMgr::OnHidePortal(const MsgArgs&) { LeavePortal(); }

// The new world's factory is shown afresh, even when it is the one already on screen.
void FactoryViewMgr::OnWorldChange(const MsgArgs&) {
    SetPortal("");
    // Clearing makes each view Hidden(), so those that InitFactory does not take up again are put
    // away by a later Update.
    for (auto& [id, view] : factoryViewDic) view->ClearData();
    currentFactoryView = nullptr;
    // Without this reset CreateView would refuse a factory that was already on screen, and the
    // cleared view would stay blank.
    lastFactoryInfo = nullptr;
    InitFactory();
}

void FactoryViewMgr::OnShowPortal(const MsgArgs&) { ShowPortal(); }

void FactoryViewMgr::OnNextFactory(const MsgArgs&) { NextFactor(true); }

void FactoryViewMgr::OnPreFactory(const MsgArgs&) { NextFactor(false); }

void FactoryViewMgr::OnShowNewFloor(const MsgArgs& objs) {
    ViewWindows::ShowNewFloor(objs.Get<FloorInfo*>(0));
}

void FactoryViewMgr::OnUnlockAllView(const MsgArgs&) {
    if (!currentFactoryView) return;
    // New floors get their views first, because RefreshFloor reaches just the floors that have
    // one.
    currentFactoryView->CreateFloorView(false);
    currentFactoryView->RefreshFloor();
}

void FactoryViewMgr::OnFloorPrestigeUpgrade(const MsgArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshFloor();
}
