/*
 * Lists the hired CEOs and sells random hires. Refresh rebuilds the whole page from CEOMgr before
 * the window opens, after a hire made here and on a CEOUpgrade message, so the window keeps no CEO
 * list of its own. The hire button goes through OnHire, which checks that a hire is possible,
 * hires and redraws. ClearMsg undoes both the subscription and the button handlers that InitMsg
 * set up.
 */
#include "ui/windows/CEOWindow.h"

#include "frame/core/MessageTip.h"
#include "frame/present/PriceButton.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "progression/research/CEOInfo.h"
#include "progression/research/CEOMgr.h"
#include "refdata/tables/RefLanguage.h"
#include "ui/items/CEOView.h"

void CEOWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    hire = go->Find("Root/BG/hire");
    btnHire = Util::GetChildControl<engine::Button>(hire, "btnHire");
    txtHireCost = Util::GetChildControl<engine::Text>(hire, "btnHire/txtCount");
    viewList.SetTemplate(go->Find("Root/BG/CEOBG/CEOS/CEO"));
    txtEmpty = Util::GetChildControl<engine::Text>(go, "Root/BG/CEOBG/txtEmpty");
}

std::string CEOWindow::HirePriceText(int hireCount) {
    // Each earlier hire adds 20 to the price: a count of 0 gives 0, which is under 1 and reads as
    // free, while a count of 3 gives 60.
    double price = static_cast<double>(hireCount) * 20;
    return price < 1 ? RefLanguage::GetValue("Free") : ToolMgr::Instance().ACNum(price, false, 3);
}

void CEOWindow::OnPreOpen() { Refresh(); }

void CEOWindow::Refresh() {
    CEOMgr& ceos = CEOMgr::Instance();
    std::vector<CEOInfo*> hired;
    // Level 0 means not hired yet, so such a CEO gets no row.
    for (const auto& info : ceos.InfoList())
        if (info->Lv() > 0) hired.push_back(info.get());
    viewList.Resize(static_cast<int>(hired.size()));
    // Row i shows the hired CEO at index i; the list is resized first so that each one has a row
    // to bind, and a null row is skipped.
    for (std::size_t i = 0; i < hired.size(); ++i)
        if (engine::GameObject* row = viewList.Row(static_cast<int>(i))) CEOView::Bind(*row, *hired[i]);
    Util::SetExpandActive(hire, ceos.HasCEOLock());
    // Before the first hire the page says what a CEO is for.
    if (txtEmpty) {
        txtEmpty->gameObject()->SetActive(hired.empty());
        txtEmpty->text = RefLanguage::GetValue(kEmptyText);
    }
    if (txtHireCost) txtHireCost->text = HirePriceText(ceos.HireCount());
    // A free hire shows no diamond.
    Util::SetExpandActive(hire ? hire->Find("btnHire/icon") : nullptr, ceos.GetHireCost(0) >= 1);
    // The check asks the manager anew whenever it runs and holds nothing of this window.
    PriceButton::Set(btnHire ? btnHire->gameObject() : nullptr, [] { return CEOMgr::Instance().CanHire(0); });
}

void CEOWindow::OnHire() {
    CEOMgr& ceos = CEOMgr::Instance();
    if (!ceos.CanHire(0)) {
        MessageTip::Show("Not much diamonds");
        return;
    }
    ceos.RandomHire(false);
    Refresh();
}

void CEOWindow::InitMsg() {
    subscriptions_.Add(SendType::CEOUpgrade, this, &CEOWindow::OnCEOUpgrade);
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    if (btnHire) btnHire->AddListener([this] { OnHire(); }, this);
}

void CEOWindow::ClearMsg() {
    subscriptions_.Clear();
    for (engine::Button* b : {btnClose, btnHire})
        if (b) b->RemoveListeners(this);
}

void CEOWindow::OnCEOUpgrade(const MsgArgs&) { Refresh(); }
