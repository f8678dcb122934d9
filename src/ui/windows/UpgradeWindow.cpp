/*
 * Runs the research window over two tab panels that are loaded together while only the selected
 * one is visible. OnPreOpen fills both and OnClose empties both, so a tab click changes visibility
 * and loads nothing. Bus messages redraw the rows. InitCtrl must come first, because the other
 * methods use the panels without checking them.
 */
#include "ui/windows/UpgradeWindow.h"

#include "frame/core/Send.h"
#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "ui/framework/DelayedCall.h"

void UpgradeWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    common = std::make_shared<UpgradePanelProxy>(
        go->Find("Root/BG/Common"), Util::GetChildControl<engine::Button>(go, "Root/BG/btnCommon"),
        UpgradeType::Common);
    epic = std::make_shared<UpgradePanelProxy>(go->Find("Root/BG/Epic"),
                                               Util::GetChildControl<engine::Button>(go, "Root/BG/btnEpic"),
                                               UpgradeType::Epic);
}

void UpgradeWindow::OnPreOpen() {
    upgradeType = UpgradeType::Common;
    for (auto* panel : {common.get(), epic.get()}) {
        panel->Show(upgradeType);
        panel->SetData();
    }
    // Drops a scroll still pending from an earlier opening, so only the newest one is tracked by
    // the handle.
    scrollDelay.Kill();
    // A frame later, once the rows are laid out.
    scrollDelay = DelayedCall::After(
        0,
        [this] {
            common->ScrollToTop();
            epic->ScrollToTop();
        },
        true);
}

void UpgradeWindow::OnClose() {
    common->ClearData();
    epic->ClearData();
    BaseWindow::OnClose();
}

void UpgradeWindow::ChangeUpgradeType(UpgradeType type) {
    upgradeType = type;
    common->Show(type);
    epic->Show(type);
}

void UpgradeWindow::InitMsg() {
    subscriptions_.Add(SendType::GoldChange, this, &UpgradeWindow::OnGoldChange);
    subscriptions_.Add(SendType::DiamondChange, this, &UpgradeWindow::OnDiamondChange);
    subscriptions_.Add(SendType::ResearchRefresh, this, &UpgradeWindow::OnResearchRefresh);
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    for (auto* panel : {common.get(), epic.get()})
        if (panel->btnTitle) {
            // Copied to a local so that the listener keeps its own value after the loop variable
            // is gone.
            UpgradeType t = panel->upgradeType;
            panel->btnTitle->AddListener([this, t] { ChangeUpgradeType(t); }, this);
        }
}

void UpgradeWindow::ClearMsg() {
    subscriptions_.Clear();
    if (btnClose) btnClose->RemoveListeners(this);
    for (auto* panel : {common.get(), epic.get()})
        if (panel->btnTitle) panel->btnTitle->RemoveListeners(this);
}

// Gold redraws only the common rows and diamonds only the epic ones; a research change redraws
// both.
void UpgradeWindow::OnGoldChange(const MsgArgs&) { common->Refresh(); }
void UpgradeWindow::OnDiamondChange(const MsgArgs&) { epic->Refresh(); }

void UpgradeWindow::OnResearchRefresh(const MsgArgs&) {
    common->Refresh();
    epic->Refresh();
}
