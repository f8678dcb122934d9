/*
 * Offers the income earned while away, multiplied by the way the player collects it. OpenWindow
 * works out the reward once and stores it; OnAD and OnDiamond later pass their multiplier to
 * Collect, which credits the coins and sends the flying cash message, and then close the window.
 */
#include "ui/OfflineWindow.h"

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "frame/MessageTip.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "frame/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "refdata/EconomyEnums.h"
#include "ui/RewardAd.h"
#include "ui/UiEffects.h"
#include "ui/WindowMgr.h"

void OfflineWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    txtCount = Util::GetChildControl<engine::Text>(go, "Root/BG/missionsBg/txtCount");
    btnAD = Util::GetChildControl<engine::Button>(go, "Root/BG/btnAD");
    btnDiamond = Util::GetChildControl<engine::Button>(go, "Root/BG/btnDiamond");
    txtCost = Util::GetChildControl<engine::Text>(go, "Root/BG/btnDiamond/txtCount");
}

void OfflineWindow::InitMsg() {
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    if (btnAD) btnAD->AddListener([this] { OnAD(); }, this);
    if (btnDiamond) btnDiamond->AddListener([this] { OnDiamond(); }, this);
}

void OfflineWindow::ClearMsg() {
    for (engine::Button* b : {btnClose, btnAD, btnDiamond})
        if (b) b->RemoveListeners(this);
}

void OfflineWindow::OpenWindow(std::int64_t offlineTime) {
    // An income of 10 per second over 3600 seconds gives 36000. Zero income or a time of zero or
    // less gives no offer.
    reward = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(offlineTime);
    if (reward <= 0) return;
    // The texts are filled before the window opens, since no opening hook of this class does it.
    if (txtCount) txtCount->text = ToolMgr::Instance().ACNum(reward, false, 3);
    if (txtCost) txtCost->text = ToolMgr::Instance().ACNum(diamondCost);
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::OnAD() {
    // Paid once, and only while the offer is still up.
    RewardAd::Show("Offline", [this] {
        // The advert ends some time after the click, and the player may have closed the window by
        // then.
        if (!hasOpen) return;
        Collect(2);
        CloseWindow();
    });
}

void OfflineWindow::OnDiamond() {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // Exactly 50 diamonds are enough; with 49 the tip shows, nothing is paid and the window stays
    // open.
    if (currency.Diamond() < diamondCost) {
        MessageTip::Show("Not much diamonds");
        return;
    }
    currency.AddDiamond(-diamondCost);
    Collect(3);
    CloseWindow();
}

void OfflineWindow::Collect(double mul) {
    // A reward of 36000 adds 72000 coins after an advert and 108000 for diamonds.
    CurrencyMgr::Instance().AddCoin(reward * mul);
    engine::Vec2 at = UiEffects::CenterOf(gameObject());
    // The 20 is a fixed count in the message and does not depend on the reward.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{at.x, at.y, 0}, 20);
}
