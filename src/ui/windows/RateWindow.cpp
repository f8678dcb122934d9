/*
 * Asks the player for a rating and closes on either answer; yes first hands over to RateMgr.
 * Listeners are added and removed under the same owner, this, so reopening does not stack them.
 */
#include "ui/windows/RateWindow.h"

#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "progression/boosts/RateMgr.h"

void RateWindow::InitCtrl() {
    btnYes = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnYes");
    btnNo = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    if (btnYes)
        btnYes->AddListener(
            [this] {
                RateMgr::Instance().ShowRate();
                CloseWindow();
            },
            this);
    if (btnNo) btnNo->AddListener([this] { CloseWindow(); }, this);
}

void RateWindow::ClearMsg() {
    for (engine::Button* b : {btnYes, btnNo})
        if (b) b->RemoveListeners(this);
}
