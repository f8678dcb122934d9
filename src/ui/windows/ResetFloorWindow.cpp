/*
 * Offers a floor's next prestige stage in exchange for watching an advert. SetData must supply the
 * floor, since Refresh draws from it and the advert's callback upgrades it; both do nothing
 * without one. The upgrade happens in that callback, not on the tap, and the window closes right
 * after, so the texts are not redrawn for the new stage.
 */
#include "ui/windows/ResetFloorWindow.h"

#include <cmath>
#include <memory>

#include "ads/AdManager.h"
#include "ui/framework/AdRestLabel.h"
#include "economy/FloorInfo.h"
#include "frame/present/PriceButton.h"
#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "refdata/tables/RefLanguage.h"
#include "ui/framework/RewardAd.h"

void ResetFloorWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    txtCurStage = Util::GetChildControl<engine::Text>(go, "Root/BG/txtCurStage");
    txtNextStage = Util::GetChildControl<engine::Text>(go, "Root/BG/BG/txtNextStage");
    txtProfit = Util::GetChildControl<engine::Text>(go, "Root/BG/BG/txtProfit");
    imgIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/BG/imgIcon");
    btnAD = Util::GetChildControl<engine::Button>(go, "Root/BG/Buttons/btnAD");
    adRest = std::make_shared<AdRestLabel>("Prestige", btnAD ? btnAD->gameObject() : nullptr);
}

void ResetFloorWindow::SetData(FloorInfo* floor) {
    // The pointer is kept, not owned, so the floor has to outlive its use here. Passing null
    // leaves the earlier texts in place.
    floorInfo = floor;
    Refresh();
}

void ResetFloorWindow::Refresh() {
    if (!floorInfo) return;
    // At prestige 2 the texts read Stage 2 and Stage 3, and the icon is ranking3, that of the
    // stage on offer.
    int p = floorInfo->PrestigeLv();
    Util::SetSprite(imgIcon, "ranking" + std::to_string(p + 1));
    Util::SetTextFormat(txtCurStage, "Stage {0} - {1}", {p, RefLanguage::GetValue("MAX")});
    Util::SetTextFormat(txtNextStage, "Stage {0}", {p + 1});
    // The profit is a multiplier, so 1 is taken off to show the gain: 1.15 becomes 15%. Rounding
    // matters, as 1.15 - 1 is slightly under 0.15 in binary and cutting it off would print 14%.
    double profit = floorInfo->GetPrestigeProfit(p + 1) - 1;
    Util::SetTextFormat(txtProfit, "Profit + {0}", {std::to_string(std::lround(profit * 100)) + "%"});
    // The prestige is paid with an advert: the button says whether one can be watched now.
    PriceButton::Set(btnAD ? btnAD->gameObject() : nullptr,
                     [] { return AdManager::Instance().IsRewardADReady(); });
}

void ResetFloorWindow::InitMsg() {
    if (adRest) adRest->Start();
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    if (btnAD)
        btnAD->AddListener(
            [this] {
                RewardAd::Show("Prestige", [this] {
                    // Checked when the advert pays out, not when it starts: the window can close
                    // in between.
                    if (!hasOpen || !floorInfo) return;
                    floorInfo->PrestigeUpgrade();
                    CloseWindow();
                });
            },
            this);
}

void ResetFloorWindow::ClearMsg() {
    if (adRest) adRest->Stop();
    for (engine::Button* b : {btnClose, btnAD})
        if (b) b->RemoveListeners(this);
}
