/*
 * Offers a treasure chest that can be sold for cash. OpenWindow takes the tip, its factory and the
 * reward, and Refresh draws them while the window opens. Sell pays the stored reward and closes;
 * the close button closes without paying. OnPreClose then recycles the tip and forgets it, so the
 * window holds the tip only from OpenWindow until closing.
 */
#include "ui/windows/GoldItemWindow.h"

#include "ads/AdManager.h"
#include "economy/CurrencyMgr.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/core/Log.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/tips/TipGiftInfo.h"
#include "refdata/tables/RefMap.h"
#include "ui/framework/UiEffects.h"

void GoldItemWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    txtTitle = Util::GetChildControl<engine::Text>(go, "Root/title/txtTitle");
    txtDesc = Util::GetChildControl<engine::Text>(go, "Root/txtTip");
    txtCount = Util::GetChildControl<engine::Text>(go, "Root/txtCount");
    imgIcon = Util::GetChildControl<engine::Image>(go, "Root/iconGold");
    btnSell = Util::GetChildControl<engine::Button>(go, "Root/btnOK");
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/btnClose");
}

void GoldItemWindow::OpenWindow(TipGiftInfo* tip, int factory) {
    if (!tip) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
    tipGiftInfo = tip;
    factoryID = factory;
    // Read once here, so the text and Sell work from the same number.
    reward = tip->GetRewardCount();
    WindowMgr::Instance().OpenWindow<GoldItemWindow>();
}

void GoldItemWindow::OnPreOpen() { Refresh(); }

void GoldItemWindow::Refresh() {
    if (!tipGiftInfo) return;
    const RefMap* map = RefMap::GetRef(factoryID);
    // Only chicken, cow and sheep factories set the title, text and icon. For another type, or a
    // factory without a map row, those keep what they had and just the amount is drawn.
    bool known = map && (map->FactoryType == FactoryType::Chicken || map->FactoryType == FactoryType::Cow ||
                         map->FactoryType == FactoryType::Sheep);
    if (known) {
        if (txtTitle) txtTitle->text = "TREASURE CHEST!";
        if (txtDesc)
            txtDesc->text = "Great, we got a treasure chest. You can get a lot of money by selling it!";
        Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(false, factoryID));
    }
    if (txtCount) txtCount->text = ToolMgr::Instance().ACNum(reward, false, 3);
}

void GoldItemWindow::InitMsg() {
    if (btnSell) btnSell->AddListener([this] { Sell(); }, this);
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
}

void GoldItemWindow::ClearMsg() {
    if (btnSell) btnSell->RemoveListeners(this);
    if (btnClose) btnClose->RemoveListeners(this);
}

void GoldItemWindow::OnPreClose() {
    // The chest goes back to its group like every gift tip.
    if (tipGiftInfo) tipGiftInfo->Recycle();
    // Cleared so that the tip can't be recycled a second time from here, and a later Refresh
    // without a new tip stops at its null check.
    tipGiftInfo = nullptr;
}

void GoldItemWindow::Sell() {
    engine::Vec2 at = UiEffects::CenterOf(gameObject());
    // The message carries a fixed 10 whatever the reward is; the cash itself is added by the next
    // call.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{at.x, at.y, 0}, 10);
    CurrencyMgr::Instance().AddCoin(reward);
    CloseWindow();
    AdManager::Instance().ShowInterstitialAD();
}
