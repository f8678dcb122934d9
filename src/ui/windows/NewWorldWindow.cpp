/*
 * Shows which factories of the current world are complete and lets the player move on to the next
 * world. Refresh does the drawing and also sets the gate: it shows or hides the inactive cover,
 * and OnEnter later reads that cover's state rather than asking FactoryMgr again. Opening and the
 * RefreshNewWorld message both lead to Refresh, which keeps the gate in step with progress.
 */
#include "ui/windows/NewWorldWindow.h"

#include "economy/FactoryMgr.h"
#include "frame/core/Send.h"
#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"

void NewWorldWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    txtDesc = Util::GetChildControl<engine::Text>(go, "Root/TopBG/Text");
    btnEnter = Util::GetChildControl<engine::Button>(go, "Root/TopBG/btnEnter");
    imgUnActive = go->Find("Root/TopBG/btnEnter/unactive");
    pointList.SetTemplate(go->Find("Root/TopBG/point/pointBg"));
    Refresh();
}

void NewWorldWindow::OnPreOpen() { Refresh(); }

void NewWorldWindow::Refresh() {
    FactoryMgr& factories = FactoryMgr::Instance();
    int n = factories.GetPointCount();
    pointList.Resize(n);
    // Starts true and is cleared by one incomplete factory. With ticks done, done, not done the
    // cover stays on; with no factories it comes off.
    bool all = true;
    for (int i = 0; i < n; ++i) {
        bool done = factories.IsFactoryInfoComplete(i);
        all = all && done;
        if (engine::GameObject* row = pointList.Row(i))
            if (engine::GameObject* tick = row->Find("yes")) tick->SetActive(done);
    }
    Util::SetTextFormat(txtDesc, "COMPLETE {0} FACTORIES\nTO ENTER\nNEW FARM!", {n});
    Util::SetExpandActive(imgUnActive, !all);
}

void NewWorldWindow::InitMsg() {
    subscriptions_.Add(SendType::RefreshNewWorld, this, &NewWorldWindow::OnRefreshNewWorld);
    if (btnEnter) btnEnter->AddListener([this] { OnEnter(); }, this);
}

void NewWorldWindow::ClearMsg() {
    subscriptions_.Clear();
    if (btnEnter) btnEnter->RemoveListeners(this);
}

void NewWorldWindow::OnRefreshNewWorld(const MsgArgs&) { Refresh(); }

void NewWorldWindow::OnEnter() {
    // The cover is the lock, so a tap while it shows does nothing.
    if (imgUnActive && imgUnActive->ActiveSelf()) return;
    Send::SendMsg(SendType::HidePortal);
    FactoryMgr::Instance().EnterNextWorld();
    CloseWindow();
}
