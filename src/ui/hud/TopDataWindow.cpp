/*
 * Keeps the two balance texts current, sends coins flying towards them and lends its close button
 * to other windows. InitCtrl finds the controls, InitMsg connects buttons and bus messages, and
 * ClearMsg undoes both connections. Balance and language messages share one refresh that reads
 * CurrencyMgr, so their arguments are ignored. The name in closeWindowName ties the close button
 * to its borrower: OnShowTopClose sets it, and HideClose and OnCloseClick clear it.
 */
#include "ui/hud/TopDataWindow.h"

#include "economy/CurrencyMgr.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/core/Vec3.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "refdata/tables/EconomyEnums.h"
#include "ui/hud/FlyRewardProxy.h"
#include "ui/framework/UiEffects.h"
#include "ui/framework/WindowMgr.h"

namespace {

// The scatter radius of a burst, in the flying bonus's units.
constexpr float kScatterRadius = 0.75f;

}  // namespace

void TopDataWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    txtCurrency = Util::GetChildControl<engine::Text>(go, "Root/up/BG/Coin/Text");
    txtDiamond = Util::GetChildControl<engine::Text>(go, "Root/up/BG/Diamond/Text");
    imgCoin = Util::GetChildControl<engine::Image>(go, "Root/up/BG/Coin/imgIcon");
    imgDiamond = Util::GetChildControl<engine::Image>(go, "Root/up/BG/Diamond/imgIcon");
    btnAddMoney = Util::GetChildControl<engine::Button>(go, "Root/up/BG/Coin/BtnAdd");
    btnAddDiamond = Util::GetChildControl<engine::Button>(go, "Root/up/BG/Diamond/BtnAdd");
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/up/btnClose");
    // Hidden until another window borrows it through ShowTopClose.
    if (btnClose) btnClose->gameObject()->SetActive(false);
    flyCoins.SetTemplate(go->Find("Root/FxFly"));
}

// The messages only report changes, so the first values are read here.
void TopDataWindow::OnPreOpen() { RefreshCurrency(); }

void TopDataWindow::InitMsg() {
    subscriptions_.Add(SendType::GoldChange, this, &TopDataWindow::OnBalanceChange);
    subscriptions_.Add(SendType::DiamondChange, this, &TopDataWindow::OnBalanceChange);
    subscriptions_.Add(SendType::LangChange, this, &TopDataWindow::OnBalanceChange);
    subscriptions_.Add(SendType::ShowTopClose, this, &TopDataWindow::OnShowTopClose);
    subscriptions_.Add(SendType::ShowFlyCoin, this, &TopDataWindow::OnShowFlyCoin);
    auto shop = [] { WindowMgr::Instance().OpenWindow("ShopWindow"); };
    if (btnAddMoney) btnAddMoney->AddListener(shop, this);
    if (btnAddDiamond) btnAddDiamond->AddListener(shop, this);
    if (btnClose) btnClose->AddListener([this] { OnCloseClick(); }, this);
}

void TopDataWindow::ClearMsg() {
    subscriptions_.Clear();
    for (engine::Button* b : {btnAddMoney, btnAddDiamond, btnClose})
        if (b) b->RemoveListeners(this);
}

void TopDataWindow::RefreshCurrency() {
    const ToolMgr& tool = ToolMgr::Instance();
    if (txtCurrency) txtCurrency->text = tool.ACNum(CurrencyMgr::Instance().Gold(), false, 3);
    if (txtDiamond) txtDiamond->text = tool.ACNum(CurrencyMgr::Instance().Diamond(), false, 3);
}

void TopDataWindow::OnBalanceChange(const MsgArgs&) { RefreshCurrency(); }

void TopDataWindow::OnShowTopClose(const MsgArgs& objs) {
    // Only one name is kept, so a later borrower replaces the earlier one.
    closeWindowName = objs.Get<std::string>(0);
    if (btnClose) btnClose->gameObject()->SetActive(true);
}

void TopDataWindow::HideClose(const std::string& windowName) {
    // If A borrowed the button and B then took it over, A closing leaves it on screen for B.
    if (windowName != closeWindowName) return;
    closeWindowName.clear();
    if (btnClose) btnClose->gameObject()->SetActive(false);
}

void TopDataWindow::OnCloseClick() {
    // An empty name means no window holds the button, so there is nothing to close.
    if (closeWindowName.empty()) return;
    WindowMgr::Instance().CloseWindow(closeWindowName);
    closeWindowName.clear();
    if (btnClose) btnClose->gameObject()->SetActive(false);
}

void TopDataWindow::OnShowFlyCoin(const MsgArgs& objs) {
    // The arguments come as type, start point and count; ShopGroup::Buy, for example, sends cash,
    // a zero point and 20.
    auto type = objs.Get<CurrencyType>(0);
    auto start = objs.Get<engine::Vec3>(1);
    int count = objs.Get<int>(2);
    // A type other than cash or diamonds keeps the zero target and the coin icon.
    engine::Vec2 target{};
    std::string icon = "coin_02";
    if (type == CurrencyType::Cash) target = UiEffects::CenterOf(imgCoin ? imgCoin->gameObject() : nullptr);
    if (type == CurrencyType::Diamond) {
        target = UiEffects::CenterOf(imgDiamond ? imgDiamond->gameObject() : nullptr);
        icon = "diamond_11";
    }
    ShowFlyEffect({start.x, start.y}, target, count, icon);
}

void TopDataWindow::ShowFlyEffect(engine::Vec2 start, engine::Vec2 target, int count,
                                  const std::string& icon) {
    // The radius is scaled from bonus units by kUnit: if a unit were 100, coins would scatter
    // within 75.
    flyCoins.Spawn(start, target, count, icon, kScatterRadius * FlyRewardProxy::kUnit);
}
