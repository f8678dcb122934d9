/*
 * Offers a gift whose amount is fixed when the window is asked for: OpenWindow works out the
 * reward and factory, Refresh shows them, and CollectReward pays. The OK button pays the amount
 * once, the advert button adMul times. Closing drops the tip and the pending delay, so each
 * opening has to start from OpenWindow.
 */
#include "ui/windows/TipGiftWindow.h"

#include <memory>

#include "ui/framework/AdRestLabel.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/Log.h"
#include "progression/tips/TipGiftInfo.h"
#include "refdata/tables/EconomyEnums.h"
#include "ui/framework/DelayedCall.h"
#include "ui/framework/RewardAd.h"
#include "ui/framework/UiEffects.h"

void TipGiftWindow::InitCtrl() {
    TipInfoWindow<TipGiftWindow>::InitCtrl();
    engine::GameObject* go = gameObject();
    imgRewardIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/imgRewardIcon");
    imgCountIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/txtCount/Iamge");
    txtDesc = Util::GetChildControl<engine::Text>(go, "Root/BG/txtDesc");
    txtRewardCount = Util::GetChildControl<engine::Text>(go, "Root/BG/txtCount");
    btnAD = Util::GetChildControl<engine::Button>(go, "Root/BG/btnAD");
    adRest =
        std::make_shared<AdRestLabel>("TipGift", btnAD ? btnAD->gameObject() : nullptr, "txtCount", "layout");
    imgAD = Util::GetChildControl<engine::Image>(go, "Root/BG/btnAD/layout/icon");
    txtAdMul = Util::GetChildControl<engine::Text>(go, "Root/BG/btnAD/layout/txtMul");
    txtADReward = Util::GetChildControl<engine::Text>(go, "Root/BG/btnAD/txtCount");
}

// Entry point for a gift tip. The fields are set before the window opens because Refresh draws
// from them, and a tip of another type is turned away first, as the static_cast depends on it.
void TipGiftWindow::OpenWindow(TipInfo* tip) {
    if (!tip || tip->tipType != TipType::Gift) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
    tipInfo = tip;
    tipGiftInfo = static_cast<TipGiftInfo*>(tip);
    factoryID = FactoryMgr::Instance().CurFactoryID();
    // Read once and kept, so the amount shown is the amount paid.
    reward = tipGiftInfo->GetRewardCount();
    WindowMgr::Instance().OpenWindow<TipGiftWindow>();
}

void TipGiftWindow::OnPreOpen() {
    TipInfoWindow<TipGiftWindow>::OnPreOpen();
    if (btnOK) btnOK->gameObject()->SetActive(false);
    // A call left over from an earlier opening would show the button too soon.
    coDelay.Kill();
    coDelay = DelayedCall::After(kOkDelay, [this] {
        if (btnOK) btnOK->gameObject()->SetActive(true);
    });
}

void TipGiftWindow::Refresh() {
    if (txtTitle) txtTitle->text = "RANDOM GIFT";
    if (!tipGiftInfo) return;
    if (txtDesc) txtDesc->text = tipGiftInfo->Desc();
    Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(false, factoryID));
    const ToolMgr& tool = ToolMgr::Instance();
    if (txtRewardCount) txtRewardCount->text = tool.ACNum(reward, false, 3);
    // A reward of 500 with adMul 10 reads as 5000, the sum CollectReward(adMul) adds.
    if (txtADReward) txtADReward->text = tool.ACNum(reward * adMul, false, 3);
    if (txtAdMul) txtAdMul->text = "x" + std::to_string(adMul);
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow<TipGiftWindow>::InitMsg();
    if (adRest) adRest->Start();
    if (btnAD)
        btnAD->AddListener(
            [this] {
                RewardAd::Show("TipGift", [this] {
                    // The advert may finish after the window has closed; then nothing is paid.
                    if (hasOpen) CollectReward(adMul);
                });
            },
            this);
}

void TipGiftWindow::ClearMsg() {
    TipInfoWindow<TipGiftWindow>::ClearMsg();
    if (adRest) adRest->Stop();
    if (btnAD) btnAD->RemoveListeners(this);
}

void TipGiftWindow::OnPreClose() {
    coDelay.Kill();
    // With the tip gone, Refresh sets nothing but the title.
    tipGiftInfo = nullptr;
    TipInfoWindow<TipGiftWindow>::OnPreClose();
}

void TipGiftWindow::OnOKClick() { CollectReward(1); }

void TipGiftWindow::CollectReward(int mul) {
    engine::Vec2 at = UiEffects::CenterOf(gameObject());
    // The 10 is fixed and does not follow the reward; the balance changes through AddCoin below.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{at.x, at.y, 0}, 10);
    CurrencyMgr::Instance().AddCoin(reward * mul);
    CloseWindow();
}
