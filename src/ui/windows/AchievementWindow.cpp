/*
 * Shows the achievement list and, after a claim, a completion panel. InitCtrl looks up the
 * controls, OnPreOpen resets the panel and the list, InitMsg adds the button listeners and
 * ClearMsg takes them off. RefreshList stores the manager's data pointers in dataList, and the row
 * callback reads them by index.
 */
#include "ui/windows/AchievementWindow.h"

#include "ads/AdManager.h"
#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/RecyclingList.h"
#include "platform/uikit/Text.h"
#include "progression/missions/AchievementMgr.h"
#include "ui/items/AchievementView.h"
#include "ui/framework/DelayedCall.h"

void AchievementWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    engine::GameObject* scroll = go->Find("Root/BG/achievementBg/Scroll");
    circularScroll = scroll ? scroll->GetComponent<engine::RecyclingList>() : nullptr;
    completePanel = go->Find("Root/Complete");
    txtTip = Util::GetChildControl<engine::Text>(go, "Root/Complete/txtTip");
    btnOK = Util::GetChildControl<engine::Button>(go, "Root/Complete/btnOK");
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    Util::SetExpandActive(completePanel, false);
}

void AchievementWindow::OnPreOpen() {
    Util::SetExpandActive(completePanel, false);
    RefreshList();
    // A scroll still pending from an earlier opening is cancelled, so only one is due.
    scrollDelay.Kill();
    scrollDelay = DelayedCall::After(
        0,
        [this] {
            if (circularScroll) circularScroll->ScrollToTop();
        },
        true);
}

void AchievementWindow::RefreshList() {
    dataList = AchievementMgr::Instance().GetDataList();
    if (!circularScroll) return;
    circularScroll->Show(static_cast<int>(dataList.size()), [this](engine::GameObject* row, int index) {
        // The callback reads dataList when it runs, not a copy, so the index is checked against
        // the size at that moment.
        if (row && index >= 0 && index < static_cast<int>(dataList.size()))
            AchievementView::Bind(*row, *dataList[static_cast<std::size_t>(index)], this);
    });
}

void AchievementWindow::ShowComplete(const AchievementData& data) {
    if (txtTip) txtTip->text = AchievementView::RewardText(data);
    Util::SetExpandActive(completePanel, true);
    // The rows are bound again so that they show the data as it is after the claim.
    RefreshList();
}

void AchievementWindow::InitMsg() {
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    if (btnOK)
        btnOK->AddListener(
            [this] {
                // The panel is hidden before the advert is asked for.
                Util::SetExpandActive(completePanel, false);
                AdManager::Instance().ShowInterstitialAD();
            },
            this);
}

void AchievementWindow::ClearMsg() {
    // Controls that were not found are null and skipped; removal goes by owner, matching how
    // InitMsg added the listeners.
    for (engine::Button* b : {btnClose, btnOK})
        if (b) b->RemoveListeners(this);
}
