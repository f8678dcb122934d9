/*
 * Keeps the main screen's bottom buttons and badges in step with the game. The constructor looks
 * the controls up once; OnOpen attaches click listeners and bus handlers and repaints, and OnClose
 * takes both off again. Each handler calls the Refresh methods it concerns, which read the
 * managers afresh, so the panel keeps no copy of coins or counts. Clicks open a window by name or
 * send a message, while Collect also acts on the current factory itself.
 */
#include "ui/hud/BottomPanelProxy.h"

#include <string>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "progression/missions/AchievementMgr.h"
#include "progression/missions/MissionMgr.h"
#include "ui/framework/UiEffects.h"
#include "ui/framework/WindowMgr.h"

namespace {

// Any of these may change how many achievements are ready, so one handler recounts for all three.
constexpr SendType kAchievementMsgs[] = {SendType::WorldChange, SendType::AchievementCanComplete,
                                         SendType::AchievementProfitChange};

void Show(engine::Button* b, bool show) { Util::SetExpandActive(b ? b->gameObject() : nullptr, show); }

// The owner is the key by which OnClose removes the listener, so Wire must pass the same pointer.
void OnClick(engine::Button* b, const void* owner, std::function<void()> f) {
    if (b) b->AddListener(std::move(f), owner);
}

}  // namespace

// The strings must match the scene's object names exactly, "btnMisson" included. Buttons and texts
// are tested for null where they are used.
BottomPanelProxy::BottomPanelProxy(engine::GameObject* go) : ItemGO(go) {
    btnShop = Util::GetChildControl<engine::Button>(go, "btnShop");
    btnMission = Util::GetChildControl<engine::Button>(go, "btnMisson");
    btnCollect = Util::GetChildControl<engine::Button>(go, "btnCollect");
    btnNext = Util::GetChildControl<engine::Button>(go, "btnNext");
    btnPre = Util::GetChildControl<engine::Button>(go, "btnPre");
    btnPortal = Util::GetChildControl<engine::Button>(go, "btnPortal");
    btnUpgrade = Util::GetChildControl<engine::Button>(go, "btnUpgrade");
    btnAchievement = Util::GetChildControl<engine::Button>(go, "btnAchievement");
    txtCoin = Util::GetChildControl<engine::Text>(go, "btnCollect/txtGold");
    txtAchTip = Util::GetChildControl<engine::Text>(go, "btnAchievement/tip/Text");
    achTipTR = go ? go->Find("btnAchievement/tip") : nullptr;
    txtMissionTip = Util::GetChildControl<engine::Text>(go, "btnMisson/tip/Text");
    missionTipTR = go ? go->Find("btnMisson/tip") : nullptr;
    psCoin = go ? go->Find("btnCollect/FX_box_ui") : nullptr;
}

// Listeners and subscriptions hold this pointer, so they must be gone before the object is, even
// if nobody closed the panel.
BottomPanelProxy::~BottomPanelProxy() { OnClose(); }

void BottomPanelProxy::Wire() {
    OnClick(btnShop, this, [] { WindowMgr::Instance().OpenWindow("ShopWindow"); });
    OnClick(btnMission, this, [] { WindowMgr::Instance().OpenWindow("MissionWindow"); });
    OnClick(btnUpgrade, this, [] { WindowMgr::Instance().OpenWindow("UpgradeWindow"); });
    OnClick(btnAchievement, this, [] { WindowMgr::Instance().OpenWindow("AchievementWindow"); });
    OnClick(btnCollect, this, [this] { Collect(); });
    OnClick(btnNext, this, [] { Send::SendMsg(SendType::NextFactory); });
    OnClick(btnPre, this, [] {
        Send::SendMsg(SendType::ShowTopPanel);
        Send::SendMsg(SendType::PreFactory);
    });
    // The portal sends the top panel away; btnPre and OnFactoryChange ask for it back.
    OnClick(btnPortal, this, [] {
        Send::SendMsg(SendType::ShowPortal);
        Send::SendMsg(SendType::HideTopPanel);
    });
}

// Pairs with OnClose, which undoes both Wire and the subscriptions. The closing Refresh catches up
// on whatever changed while nothing was subscribed.
void BottomPanelProxy::OnOpen() {
    Wire();
    for (SendType t : kAchievementMsgs) subscriptions_.Add(t, this, &BottomPanelProxy::OnAchievement);
    subscriptions_.Add(SendType::MissionTip, this, &BottomPanelProxy::OnMissionTip);
    subscriptions_.Add(SendType::FloorUnlock, this, &BottomPanelProxy::OnFloorUnlock);
    subscriptions_.Add(SendType::FactoryChange, this, &BottomPanelProxy::OnFactoryChange);
    subscriptions_.Add(SendType::UnlockAllView, this, &BottomPanelProxy::OnUnlockAllView);
    subscriptions_.Add(SendType::FactoryCoinChange, this, &BottomPanelProxy::OnFactoryCoinChange);
    // The coin is shown as formatted text, so a language change repaints it just as a new amount
    // does.
    subscriptions_.Add(SendType::LangChange, this, &BottomPanelProxy::OnFactoryCoinChange);
    Refresh();
}

void BottomPanelProxy::OnClose() {
    for (engine::Button* b :
         {btnShop, btnMission, btnCollect, btnNext, btnPre, btnPortal, btnUpgrade, btnAchievement})
        if (b) b->RemoveListeners(this);
    subscriptions_.Clear();
}

// Next, previous and portal are left out because RefreshWorldBtn alone decides about them.
void BottomPanelProxy::ShowBtn(bool show) {
    for (engine::Button* b : {btnShop, btnCollect, btnMission, btnUpgrade, btnAchievement}) Show(b, show);
}

void BottomPanelProxy::Refresh() {
    RefreshMissionTip();
    RefreshFactoryCoin();
    RefreshWorldBtn();
    RefreshAchievement();
}

// At zero the badge is hidden and its old number stays in the text unseen; the next count above
// zero overwrites it.
void BottomPanelProxy::RefreshMissionTip() {
    int n = MissionMgr::Instance().CompleteCount;
    Util::SetExpandActive(missionTipTR, n > 0);
    if (n > 0 && txtMissionTip) txtMissionTip->text = std::to_string(n);
}

// The text is written only when it differs: if 2 are ready and a profit message leaves it at 2,
// nothing is set.
void BottomPanelProxy::RefreshAchievement() {
    int n = AchievementMgr::Instance().GetCanCompleteCount();
    Util::SetExpandActive(achTipTR, n > 0);
    std::string text = std::to_string(n);
    if (n > 0 && txtAchTip && txtAchTip->text != text) txtAchTip->text = text;
}

// With no current factory the last amount stays on show.
void BottomPanelProxy::RefreshFactoryCoin() {
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (factory && txtCoin) txtCoin->text = ToolMgr::Instance().ACNum(factory->Coin(), false, 3);
}

// Both conditions must hold, so with the yard out of view all three buttons hide whatever the
// factories answer.
void BottomPanelProxy::RefreshWorldBtn() {
    FactoryMgr& factories = FactoryMgr::Instance();
    Show(btnNext, yardInView && factories.IsShowNextWorld());
    Show(btnPre, yardInView && factories.IsShowPreWorld());
    Show(btnPortal, yardInView && factories.IShowPortalworld());
}

// FactoryCoinCollect goes out first, even when there is no factory or no coin. FactoryCoinChange
// follows the collecting, and this panel's own subscription to it is what repaints txtCoin.
void BottomPanelProxy::Collect() {
    Send::SendMsg(SendType::FactoryCoinCollect);
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (!factory) return;
    if (factory->Coin() > 0) {
        factory->CollectCoin();
        ++burstCount;
        UiEffects::PlayBurst(psCoin);
    }
    Send::SendMsg(SendType::FactoryCoinChange, factory->FactoryID);
}

void BottomPanelProxy::OnAchievement(const MsgArgs&) { RefreshAchievement(); }
void BottomPanelProxy::OnMissionTip(const MsgArgs&) { RefreshMissionTip(); }
void BottomPanelProxy::OnFloorUnlock(const MsgArgs&) { RefreshWorldBtn(); }

// A new current factory has its own coin and its own neighbours, so both are read again.
void BottomPanelProxy::OnFactoryChange(const MsgArgs&) {
    RefreshFactoryCoin();
    RefreshWorldBtn();
    Send::SendMsg(SendType::ShowTopPanel);
}

// ShowBtn covers the five feature buttons; Refresh then settles navigation and badges.
void BottomPanelProxy::OnUnlockAllView(const MsgArgs&) {
    ShowBtn(true);
    Refresh();
}

void BottomPanelProxy::OnFactoryCoinChange(const MsgArgs&) { RefreshFactoryCoin(); }

// The flag is kept so that later refreshes, such as after a floor unlock, still respect the scroll
// position.
void BottomPanelProxy::ShowYard(bool inView) {
    yardInView = inView;
    RefreshWorldBtn();
}
