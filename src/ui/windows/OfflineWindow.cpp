/*
 * Offers extra coins for time spent away, on top of what the farms already earned. OpenWindow
 * works out the offer in reward, writes the button labels from it and opens the window; a button
 * then leads to Collect, which pays reward times that button's multiplier. The labels and the
 * payments use the same factors, 2 for the advert and 3 for diamonds, written separately, so they
 * must be changed together.
 */
#include "ui/windows/OfflineWindow.h"

#include <memory>

#include "ui/framework/AdRestLabel.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "frame/core/MessageTip.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/RefLanguage.h"
#include "ui/framework/RewardAd.h"
#include "ui/framework/UiEffects.h"
#include "ui/framework/WindowMgr.h"

void OfflineWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    txtCount = Util::GetChildControl<engine::Text>(go, "Root/BG/missionsBg/txtCount");
    btnAD = Util::GetChildControl<engine::Button>(go, "Root/BG/btnAD");
    // Needs btnAD looked up first; without that button the label gets a null object.
    adRest = std::make_shared<AdRestLabel>("Offline", btnAD ? btnAD->gameObject() : nullptr);
    btnDiamond = Util::GetChildControl<engine::Button>(go, "Root/BG/btnDiamond");
    txtCost = Util::GetChildControl<engine::Text>(go, "Root/BG/btnDiamond/txtCount");
}

void OfflineWindow::InitMsg() {
    if (adRest) adRest->Start();
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    if (btnAD) btnAD->AddListener([this] { OnAD(); }, this);
    if (btnDiamond) btnDiamond->AddListener([this] { OnDiamond(); }, this);
}

// Listeners were added with this as owner, so the same owner removes them. A button added in
// InitMsg must join this list too.
void OfflineWindow::ClearMsg() {
    if (adRest) adRest->Stop();
    for (engine::Button* b : {btnClose, btnAD, btnDiamond})
        if (b) b->RemoveListeners(this);
}

void OfflineWindow::OpenWindow(std::int64_t offlineTime) {
    // Income per second times seconds away: 10 a second for 60 seconds gives 600, so the buttons
    // read +1200 and +1800. Zero or negative results stop before any label is touched.
    reward = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(offlineTime);
    if (reward <= 0) return;
    // The big number is what the farms made on their own, kept whatever the player picks; the
    // buttons say what each choice adds on top of it.
    const ToolMgr& tool = ToolMgr::Instance();
    // This amount is displayed and not added to the balance here; closing the window pays nothing.
    std::string kept = tool.ACNum(FactoryMgr::Instance().lastOffTimeGain, false, 3);
    if (txtCount) txtCount->text = kept;
    if (txtCost) txtCost->text = tool.ACNum(diamondCost);
    SetText("Root/BG/btnAD/Text", "+" + tool.ACNum(reward * 2, false, 3));
    SetText("Root/BG/btnDiamond/Text", "+" + tool.ACNum(reward * 3, false, 3));
    SetText("Root/BG/btnClose/Text", RefLanguage::GetValueParam("Keep {0}", {kept}));
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::SetText(const char* path, const std::string& text) {
    if (auto* t = Util::GetChildControl<engine::Text>(gameObject(), path)) t->text = text;
}

void OfflineWindow::OnAD() {
    // Paid once, and only while the offer is still up.
    RewardAd::Show("Offline", [this] {
        // The advert ends later, when the window may already be closed; then nothing is collected.
        if (!hasOpen) return;
        Collect(2);
        CloseWindow();
    });
}

void OfflineWindow::OnDiamond() {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // Exactly 50 diamonds is enough. The price is taken before the coins are added, and a refusal
    // leaves the window open for another choice.
    if (currency.Diamond() < diamondCost) {
        MessageTip::Show("Not much diamonds");
        return;
    }
    currency.AddDiamond(-diamondCost);
    Collect(3);
    CloseWindow();
}

void OfflineWindow::Collect(double mul) {
    // Pays first; the flying coins sent afterwards are just the show, starting from the window's
    // centre.
    CurrencyMgr::Instance().AddCoin(reward * mul);
    engine::Vec2 at = UiEffects::CenterOf(gameObject());
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{at.x, at.y, 0}, 20);
}
