/*
 * Fills one list row from a CEOInfo and ties its collect button to that CEO's upgrade. Bind may
 * run again on the same row: texts are rewritten and click listeners replaced.
 */
#include "ui/CEOView.h"

#include "frame/MessageTip.h"
#include "frame/PriceButton.h"
#include "frame/ToolMgr.h"
#include "frame/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/CEOInfo.h"
#include "ui/CEOSkillText.h"

void CEOView::Bind(engine::GameObject& row, CEOInfo& info) {
    // An empty icon name leaves the row's present sprite in place.
    if (!info.GetCEOIcon().empty()) Util::SetSprite(Util::GetChildControl<engine::Image>(&row, "BG/icon"), info.GetCEOIcon());
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/Text")) t->text = info.GetName();
    Util::SetTextFormat(Util::GetChildControl<engine::Text>(&row, "BG/Text (1)"), "Lv {0}", {info.Lv()});
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/Text (2)")) t->text = CEOSkillText::Lines(info);
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/btnCollect/txtCount"))
        t->text = info.IsMax() ? "Max" : ToolMgr::Instance().ACNum(info.GetCost(), false, 3);
    // The grey look of a price out of reach replaces the old cover.
    Util::SetExpandActive(row.Find("BG/btnCollect/unactive"), false);
    // The lambdas below keep this pointer, not a copy, so the CEOInfo must outlive the binding.
    CEOInfo* ceo = &info;
    PriceButton::Set(row.Find("BG/btnCollect"), [ceo] { return ceo->CanUpgrade(); });
    auto* button = Util::GetChildControl<engine::Button>(&row, "BG/btnCollect");
    if (!button) return;
    // Without this, a row bound twice would upgrade twice per click.
    button->RemoveAllListeners();
    button->AddListener([ceo] {
        // Asked again at the click, as the answer may have changed since Bind.
        if (!ceo->CanUpgrade()) {
            MessageTip::Show("Not much diamonds");
            return;
        }
        ceo->Upgrade(false);
    });
}
