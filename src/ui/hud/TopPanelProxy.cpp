/*
 * Runs the top panel by finding its buttons and handing the CEO, tip and timer parts to three
 * proxies it owns. OnOpen starts the proxies, writes the boost text and then connects clicks and
 * messages; OnClose takes the connections down again. Visibility depends on two things: Show sets
 * the lasting permission in allowed, while the show message works only within that permission.
 */
#include "ui/hud/TopPanelProxy.h"

#include "frame/core/Send.h"
#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "progression/boosts/BoostMgr.h"
#include "ui/framework/WindowMgr.h"

TopPanelProxy::TopPanelProxy(engine::GameObject* itemGO) : ItemGO(itemGO), Trans(itemGO) {
    btnSpin = Util::GetChildControl<engine::Button>(itemGO, "btnSpin");
    txtMultiple = Util::GetChildControl<engine::Text>(itemGO, "LeftPanel/btnMultiple/txtMultiple");
    btnMultiple = Util::GetChildControl<engine::Button>(itemGO, "LeftPanel/btnMultiple");
    auto child = [itemGO](const char* path) { return itemGO ? itemGO->Find(path) : nullptr; };
    // The lambda yields null when the panel is missing, so the proxies are built in any case and
    // later calls to them need no null check.
    ceoPanelProxy = std::make_unique<CEOPanelProxy>(child("LeftPanel/CEO"));
    tipPanelProxy = std::make_unique<TipPanelProxy>(child("LeftPanel/Tip"));
    timePanelProxy = std::make_unique<TimePanelProxy>(child("LeftPanel/TimeProgress"));
}

// The proxies still exist here, as members are destroyed after the destructor body. This may be a
// second run after a normal close.
TopPanelProxy::~TopPanelProxy() { OnClose(); }

void TopPanelProxy::OnOpen() {
    tipPanelProxy->SetData();
    ceoPanelProxy->SetData();
    timePanelProxy->SetData();
    RefreshBoost();
    if (btnSpin) btnSpin->AddListener([] { WindowMgr::Instance().OpenWindow("SpinWindow"); }, this);
    if (btnMultiple) btnMultiple->AddListener([] { WindowMgr::Instance().OpenWindow("ShopWindow"); }, this);
    subscriptions_.Add(SendType::ShowTopPanel, this, &TopPanelProxy::OnShowTopPanel);
    subscriptions_.Add(SendType::UnlockAllView, this, &TopPanelProxy::OnShowTopPanel);
    subscriptions_.Add(SendType::HideTopPanel, this, &TopPanelProxy::OnHideTopPanel);
    subscriptions_.Add(SendType::TotalBoostMulChange, this, &TopPanelProxy::OnTotalBoostMulChange);
}

void TopPanelProxy::OnClose() {
    tipPanelProxy->ClearData();
    ceoPanelProxy->ClearData();
    timePanelProxy->ClearData();
    if (btnSpin) btnSpin->RemoveListeners(this);
    if (btnMultiple) btnMultiple->RemoveListeners(this);
    subscriptions_.Clear();
}

void TopPanelProxy::Step(float deltaTime) { timePanelProxy->Step(deltaTime); }

void TopPanelProxy::RefreshBoost() {
    if (txtMultiple) txtMultiple->text = BoostMgr::Instance().GetBoostMulDes();
}

void TopPanelProxy::Show(bool show) {
    allowed = show;
    Util::SetExpandActive(ItemGO, show);
}

// Before the first income the panel stays hidden whatever asks for it.
void TopPanelProxy::OnShowTopPanel(const MsgArgs&) {
    if (allowed) Util::SetExpandActive(ItemGO, true);
}

// Leaves allowed as it is, so a later ShowTopPanel can bring the panel back.
void TopPanelProxy::OnHideTopPanel(const MsgArgs&) { Util::SetExpandActive(ItemGO, false); }

void TopPanelProxy::OnTotalBoostMulChange(const MsgArgs&) { RefreshBoost(); }
