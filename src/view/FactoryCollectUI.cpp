/*
 * Writes a factory's coin and income into two labels, reading both at each refresh through the
 * view that SetData keeps, so that view must have its FactoryInfo first.
 */
#include "view/FactoryCollectUI.h"

#include "economy/FactoryInfo.h"
#include "frame/text/ToolMgr.h"
#include "platform/uikit/Text.h"
#include "progression/boosts/BoostMgr.h"
#include "view/FactoryView.h"
#include "view/ViewFind.h"

FactoryCollectUI::FactoryCollectUI(engine::GameObject* root) : ItemGO(root) {
    txtEarn = ViewFind::Get<engine::Text>(root, "Canvas/txtEarn");
    txtCurCoin = ViewFind::Get<engine::Text>(root, "Canvas/txtCurCoin");
}

void FactoryCollectUI::SetData(FactoryView* view) {
    factoryView = view;
    RefreshCoin();
    RefreshIncome();
    ViewFind::SetActive(ItemGO, true);
}

// Hides the panel but leaves factoryView set, so later refreshes still write to the hidden labels.
void FactoryCollectUI::ClearData() { ViewFind::SetActive(ItemGO, false); }

void FactoryCollectUI::RefreshCoin() {
    const FactoryInfo* factory = factoryView ? factoryView->FactoryInfo : nullptr;
    if (factory && txtCurCoin) txtCurCoin->text = ToolMgr::Instance().ACNum(factory->Coin(), false, 3);
}

void FactoryCollectUI::RefreshIncome() {
    const FactoryInfo* factory = factoryView ? factoryView->FactoryInfo : nullptr;
    if (!factory || !txtEarn) return;
    // The factory's figure already runs at the speed boost's pace; the boost timers multiply
    // what each good pays.
    double income = factory->FloorsPerSecondIncome * BoostMgr::Instance().GetTotalMul();
    // A factory income of 100 with a total multiplier of 2 is formatted from 200.
    txtEarn->text = ToolMgr::Instance().ACNum(income, false, 3) + "/s";
}
