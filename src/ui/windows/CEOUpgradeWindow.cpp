/*
 * Shows one CEO and sells its next level. SetData stores the CEO and draws everything through
 * Refresh; the buy button upgrades that same CEOInfo and draws again. InitCtrl has to find the
 * controls before there is anything to draw on, and InitMsg and ClearMsg attach and detach the
 * button handlers as a pair.
 */
#include "ui/windows/CEOUpgradeWindow.h"

#include "frame/core/MessageTip.h"
#include "frame/present/PriceButton.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/research/CEOInfo.h"
#include "ui/items/CEOSkillText.h"

void CEOUpgradeWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
    imgIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/icon");
    txtTitle = Util::GetChildControl<engine::Text>(go, "Root/BG/title");
    txtLevel = Util::GetChildControl<engine::Text>(go, "Root/BG/Text (1)");
    txtSkills = Util::GetChildControl<engine::Text>(go, "Root/BG/Text (2)");
    btnUpgrade = Util::GetChildControl<engine::Button>(go, "Root/BG/btnHire");
    txtCost = Util::GetChildControl<engine::Text>(go, "Root/BG/btnHire/txtCount");
}

void CEOUpgradeWindow::SetData(CEOInfo* info) {
    ceoInfo = info;
    Refresh();
}

void CEOUpgradeWindow::Refresh() {
    // Without a CEO there is nothing to draw, so the controls keep what they showed before.
    if (!ceoInfo) return;
    if (txtTitle) txtTitle->text = ceoInfo->GetName();
    // An empty icon name leaves the former portrait in place.
    if (!ceoInfo->GetCEOIcon().empty()) Util::SetSprite(imgIcon, ceoInfo->GetCEOIcon());
    Util::SetTextFormat(txtLevel, "Lv {0}", {ceoInfo->Lv()});
    if (txtSkills) txtSkills->text = CEOSkillText::Lines(*ceoInfo);
    if (txtCost) txtCost->text = ToolMgr::Instance().ACNum(ceoInfo->GetCost(), false, 3);
    // At the top level the buy button gives way to a MAX mark.
    Util::SetExpandActive(btnUpgrade ? btnUpgrade->gameObject() : nullptr, !ceoInfo->IsMax());
    Util::SetExpandActive(gameObject()->Find("Root/BG/txtMax"), ceoInfo->IsMax());
    // The check captures the CEO, not the window, so it keeps testing the one drawn here until the
    // next Refresh sets another; the CEOInfo must live as long as the check is in use.
    const CEOInfo* ceo = ceoInfo;
    PriceButton::Set(btnUpgrade ? btnUpgrade->gameObject() : nullptr, [ceo] { return ceo->CanUpgrade(); });
}

void CEOUpgradeWindow::InitMsg() {
    if (btnClose) btnClose->AddListener([this] { CloseWindow(); }, this);
    if (btnUpgrade)
        btnUpgrade->AddListener(
            [this] {
                // A press at the top level does nothing; one that can't be paid for shows a tip
                // and leaves the level alone.
                if (!ceoInfo || ceoInfo->IsMax()) return;
                if (!ceoInfo->CanUpgrade()) {
                    MessageTip::Show("Not much diamonds");
                    return;
                }
                ceoInfo->Upgrade(false);
                Refresh();
            },
            this);
}

void CEOUpgradeWindow::ClearMsg() {
    for (engine::Button* b : {btnClose, btnUpgrade})
        if (b) b->RemoveListeners(this);
}
