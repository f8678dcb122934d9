/*
 * Offers one of three bonuses in exchange for an advert. OpenWindow stores the kind and amount,
 * then asks WindowMgr for the window; OnPreOpen draws the offer from those two fields and shrinks
 * the panel, and OnOpen grows it back. The three reward buttons share one path: OnRewardClick
 * starts the advert, and its callback pays and closes. The advert labels start and stop together
 * with the button handlers.
 */
#include "ui/windows/FlyRewardWindow.h"

#include <memory>

#include "ui/framework/AdRestLabel.h"
#include "economy/CurrencyMgr.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/core/Services.h"
#include "platform/tween/TweenRunner.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "ui/framework/RewardAd.h"

void FlyRewardWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    panel = go->Find("Root/BG");
    txtTitle = Util::GetChildControl<engine::Text>(go, "Root/BG/title");
    txtDesc = Util::GetChildControl<engine::Text>(go, "Root/BG/Text (1)");
    imgIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/BG/imgIcon");
    txtCount = Util::GetChildControl<engine::Text>(go, "Root/BG/BG/txtCount");
    btnCollect = Util::GetChildControl<engine::Button>(go, "Root/BG/btnCollect");
    btnAutoCollect = Util::GetChildControl<engine::Button>(go, "Root/BG/btnAutoCollect");
    btnBoost = Util::GetChildControl<engine::Button>(go, "Root/BG/btnBoost");
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    // Emptied first so that a second run wouldn't leave two labels on one button.
    adRests.clear();
    for (engine::Button* b : {btnCollect, btnAutoCollect, btnBoost})
        adRests.push_back(std::make_shared<AdRestLabel>("fly", b ? b->gameObject() : nullptr));
}

void FlyRewardWindow::OpenWindow(FlyRewardType type, double value) {
    // Both fields are set before the window is asked for, because Refresh reads them during
    // opening; set afterwards, the offer would show the previous bonus.
    rewardType = type;
    reward = value;
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

void FlyRewardWindow::OnPreOpen() {
    Refresh();
    if (panel) panel->SetLocalScale({0, 0, 0});
}

void FlyRewardWindow::OnOpen() {
    engine::TweenRunner* tweens = engine::Services::Get().tweens;
    // Unscaled time lets the panel grow even while game time is slowed or stopped.
    if (panel && tweens) tweens->DoScale(panel, 1.0f, kGrowTime).SetUnscaledTime();
    // With no tween runner the panel goes to full size at once, or it would stay at the zero scale
    // OnPreOpen gave it.
    if (panel && !tweens) panel->SetLocalScale({1, 1, 1});
}

void FlyRewardWindow::Refresh() {
    struct Look {
        const char* title;
        const char* desc;
        const char* icon;
        engine::Button* button;
    };
    // Cash is the starting look; the other two kinds replace it whole, button included, and the
    // loop at the end shows just the chosen button.
    Look look{"Free Cash", "", "coin_34", btnCollect};
    if (rewardType == FlyRewardType::AutoCollect)
        look = {"Auto Collect", "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!", "Bonus_5B", btnAutoCollect};
    if (rewardType == FlyRewardType::Boost)
        look = {"Boost", "SPEED UP YOUR PRODUCTION FOR 5 MIN!", "energy", btnBoost};
    bool coin = rewardType == FlyRewardType::Coin;
    if (txtTitle) txtTitle->text = look.title;
    if (txtDesc) {
        txtDesc->text = look.desc;
        txtDesc->gameObject()->SetActive(!coin);
    }
    if (txtCount) {
        txtCount->text = coin ? ToolMgr::Instance().ACNum(reward, false, 3) : "";
        txtCount->gameObject()->SetActive(coin);
    }
    Util::SetSprite(imgIcon, look.icon);
    for (engine::Button* b : {btnCollect, btnAutoCollect, btnBoost})
        if (b) b->gameObject()->SetActive(b == look.button);
}

void FlyRewardWindow::InitMsg() {
    for (const auto& rest : adRests) rest->Start();
    for (engine::Button* b : {btnCollect, btnAutoCollect, btnBoost})
        if (b) b->AddListener([this] { OnRewardClick(); }, this);
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
}

void FlyRewardWindow::ClearMsg() {
    for (const auto& rest : adRests) rest->Stop();
    for (engine::Button* b : {btnCollect, btnAutoCollect, btnBoost, btnClose})
        if (b) b->RemoveListeners(this);
}

void FlyRewardWindow::OnRewardClick() {
    RewardAd::Show("fly", [this] {
        // The callback can arrive after the window has been closed; then nothing is paid.
        if (!hasOpen) return;
        Pay();
        CloseWindow();
    });
}

void FlyRewardWindow::Pay() {
    // Cash is credited here directly; the other two kinds just send a message, and the amount in
    // reward plays no part in them.
    switch (rewardType) {
        case FlyRewardType::Coin: CurrencyMgr::Instance().AddCoin(reward); break;
        case FlyRewardType::AutoCollect: Send::SendMsg(SendType::OpenAutoCollect); break;
        case FlyRewardType::Boost: Send::SendMsg(SendType::OpenBoost); break;
    }
}
