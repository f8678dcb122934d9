/*
 * Fills a CEO's row and connects its upgrade button. Bind reads the texts and icon from CEOInfo
 * once; the button's test and click handler go back to it later through a pointer, so info has to
 * outlive them. Nothing here redraws the row after an upgrade: a new level or price shows when
 * Bind runs again.
 */
#include "ui/items/CEOView.h"

#include "frame/core/MessageTip.h"
#include "frame/present/PriceButton.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/research/CEOInfo.h"
#include "ui/items/CEOSkillText.h"

void CEOView::Bind(engine::GameObject& row, CEOInfo& info) {
    // An empty icon name leaves the sprite the row already has.
    if (!info.GetCEOIcon().empty())
        Util::SetSprite(Util::GetChildControl<engine::Image>(&row, "BG/icon"), info.GetCEOIcon());
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/Text")) t->text = info.GetName();
    Util::SetTextFormat(Util::GetChildControl<engine::Text>(&row, "BG/Text (1)"), "Lv {0}", {info.Lv()});
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/Text (2)"))
        t->text = CEOSkillText::Lines(info);
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/btnCollect/txtCount"))
        t->text = ToolMgr::Instance().ACNum(info.GetCost(), false, 3);
    // The grey look of a price out of reach replaces the old cover. At the top level there is
    // nothing left to buy: the button gives way to a MAX mark.
    Util::SetExpandActive(row.Find("BG/btnCollect/unactive"), false);
    Util::SetExpandActive(row.Find("BG/btnCollect"), !info.IsMax());
    Util::SetExpandActive(row.Find("BG/txtMax"), info.IsMax());
    CEOInfo* ceo = &info;
    PriceButton::Set(row.Find("BG/btnCollect"), [ceo] { return ceo->CanUpgrade(); });
    auto* button = Util::GetChildControl<engine::Button>(&row, "BG/btnCollect");
    if (!button) return;
    // Drops handlers from an earlier Bind; with two left on the button, one click could buy two
    // levels.
    button->RemoveAllListeners();
    button->AddListener([ceo] {
        // Tested before the price, so a CEO at the top level gets no message about diamonds.
        if (ceo->IsMax()) return;
        if (!ceo->CanUpgrade()) {
            MessageTip::Show("Not much diamonds");
            return;
        }
        ceo->Upgrade(false);
    });
}
