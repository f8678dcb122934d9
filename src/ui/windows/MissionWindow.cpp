/*
 * Shows the current missions as rows and slides a completed one out. RefreshList pairs rows and
 * views by index and hands each view its mission. A MissionComplete message starts the slide on
 * the matching view, and OnSlideOutEnd marks that view and refills the list.
 */
#include "ui/windows/MissionWindow.h"

#include "frame/core/Send.h"
#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "progression/missions/MissionInfo.h"
#include "progression/missions/MissionMgr.h"

void MissionWindow::InitCtrl() {
    btnClose = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnClose");
    rows.SetTemplate(gameObject()->Find("Root/BG/missions/mission"));
}

void MissionWindow::OnDestroy() { viewList.clear(); }

void MissionWindow::OnPreOpen() { RefreshList(); }

void MissionWindow::RefreshList() {
    const auto& missions = MissionMgr::Instance().CurMissionList();
    rows.Resize(static_cast<int>(missions.size()));
    // A new view takes the row whose index equals the current view count, so view i belongs to row
    // i; existing views are kept and just get new data.
    while (viewList.size() < missions.size())
        viewList.push_back(std::make_shared<MissionView>(rows.Row(static_cast<int>(viewList.size())), this));
    for (std::size_t i = 0; i < missions.size(); ++i) viewList[i]->SetData(missions[i].get());
}

void MissionWindow::OnSlideOutEnd(MissionView* view) {
    inAnim = false;
    // Set before the refill, so the flag is in place when SetData reaches this view.
    view->refreshX = true;
    RefreshList();
}

void MissionWindow::InitMsg() {
    subscriptions_.Add(SendType::MissionValueChange, this, &MissionWindow::OnMissionValueChange);
    subscriptions_.Add(SendType::MissionComplete, this, &MissionWindow::OnMissionComplete);
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
}

void MissionWindow::ClearMsg() {
    subscriptions_.Clear();
    if (btnClose) btnClose->RemoveListeners(this);
}

void MissionWindow::OnMissionValueChange(const MsgArgs&) {
    for (auto& v : viewList) v->Refresh();
}

void MissionWindow::OnMissionComplete(const MsgArgs& objs) {
    int index = objs.Get<int>(0);
    inAnim = true;
    for (auto& v : viewList)
        if (v->missionInfo && v->missionInfo->MissionIndex == index) v->SlideOut();
}
