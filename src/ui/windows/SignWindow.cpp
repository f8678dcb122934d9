/*
 * Shows one row per entry of SignMgr's list and lets a day be claimed from its row. RefreshList
 * binds rows to entries on opening and on SignDayChange; BindDay also rebinds a single row
 * straight after a claim. SignMgr holds the state, so a row only mirrors it, and a claim is judged
 * by whether SignDay moved.
 */
#include "ui/windows/SignWindow.h"

#include <string>

#include "platform/core/Vec3.h"

#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "progression/boosts/SignInfo.h"
#include "progression/boosts/SignMgr.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/RefSign.h"
#include "ui/framework/UiEffects.h"
#include "ui/framework/WindowMgr.h"

namespace {

constexpr int kGiftCoins = 10;

// Fills one row from its entry and shows the claim button, the received mark or the lock according
// to signState. The listener keeps the addresses of both the row and the entry, so both have to
// outlive the binding.
void BindDay(engine::GameObject& row, SignInfo& info) {
    if (!info.refSign) return;
    Util::SetTextFormat(Util::GetChildControl<engine::Text>(&row, "txtDay"), "Day {0}", {info.refSign->Day});
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "txtReward"))
        t->text = ToolMgr::Instance().ACNum(info.refSign->RewardNum, false, 3);
    Util::SetExpandActive(row.Find("btnCanGet"), info.signState == SignState::CanSign);
    Util::SetExpandActive(row.Find("imgGet"), info.signState == SignState::Signed);
    Util::SetExpandActive(row.Find("btnLock"), info.signState == SignState::SignLock);
    auto* claim = Util::GetChildControl<engine::Button>(&row, "btnCanGet");
    if (!claim) return;
    // Rows are bound again on each refresh; without this, listeners would pile up and one tap
    // would claim several times.
    claim->RemoveAllListeners();
    SignInfo* day = &info;
    engine::GameObject* self = &row;
    claim->AddListener([day, self] {
        SignMgr& sign = SignMgr::Instance();
        int before = sign.SignDay();
        sign.TrySign(day->refSign->Day);
        BindDay(*self, *day);
        // An unchanged day count means the claim did not go through: no coins fly and the window
        // stays open.
        if (sign.SignDay() == before) return;
        // The gift flies into the balance and the window is done.
        engine::Vec2 at = UiEffects::CenterOf(self->Find("txtReward") ? self->Find("txtReward") : self);
        // The message carries a fixed 10, whatever RewardNum is.
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{at.x, at.y, 0}, kGiftCoins);
        WindowMgr::Instance().CloseWindow<SignWindow>();
    });
}

}  // namespace

void SignWindow::InitCtrl() {
    // The window's controls sit under its "Root", like every window's.
    const engine::GameObject* root = gameObject()->Find("Root");
    btnClose = Util::GetChildControl<engine::Button>(root, "btnClose");
    rows.SetTemplate(root ? root->Find("panelDay/dayPrefab") : nullptr);
}

void SignWindow::OnPreOpen() { RefreshList(); }

void SignWindow::RefreshList() {
    auto& days = SignMgr::Instance().signInfoList;
    rows.Resize(static_cast<int>(days.size()));
    for (std::size_t i = 0; i < days.size(); ++i)
        if (engine::GameObject* row = rows.Row(static_cast<int>(i))) BindDay(*row, *days[i]);
}

void SignWindow::InitMsg() {
    subscriptions_.Add(SendType::SignDayChange, this, &SignWindow::OnSignDayChange);
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
}

void SignWindow::ClearMsg() {
    subscriptions_.Clear();
    if (btnClose) btnClose->RemoveListeners(this);
}

void SignWindow::OnSignDayChange(const MsgArgs&) { RefreshList(); }
