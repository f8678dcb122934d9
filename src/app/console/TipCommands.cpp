/*
 * Lets the console read the tutorial and the tips: the current step, the caption on screen and the
 * tips on show. Each query looks at the managers or the scene at the moment it is asked and keeps
 * nothing. A suffix it does not know gives an empty optional, whereas a known reading with nothing
 * to show gives "(none)".
 */
#include "app/console/TipCommands.h"

#include <optional>
#include <string>

#include "app/console/Console.h"
#include "platform/core/ShownText.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Text.h"
#include "progression/tips/GuideMgr.h"
#include "progression/tips/TipGift.h"
#include "progression/tips/TipGiftInfo.h"
#include "progression/tips/TipGuide.h"
#include "progression/tips/TipGuideInfo.h"
#include "progression/tips/TipMgr.h"
#include "refdata/tables/RefTipGift.h"
#include "refdata/tables/RefTipGuide.h"
#include "ui/framework/UiControlPath.h"

namespace {

// What the guide window's caption reads on screen; "(none)" while it is not shown.
std::string GuideCaption() {
    engine::GameObject* caption = UiControlPath::Resolve("GuideWindow/Root/Caption/Text");
    const auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
    // A text that is not null implies a caption that is not null, so it has to be tested first.
    // Being active in the hierarchy also takes in the parents: a closed window hides its caption.
    if (!text || !caption->ActiveInHierarchy() || text->text.empty()) return "(none)";
    return engine::ShownText::Of(text->text);
}

// "Gift:1:Cash", "Guide:3:Research": kind, row index and what the tip offers.
std::string TipText(const TipInfo& tip) {
    std::string kind;
    // The casts are unchecked and rely on tipType naming the concrete class. For any other type
    // kind stays empty, and the result has two parts without a trailing colon.
    if (tip.tipType == TipType::Gift)
        kind = EnumKey(static_cast<const TipGiftInfo&>(tip).refTipGift->TipGiftType);
    else if (tip.tipType == TipType::Guide)
        kind = EnumKey(static_cast<const TipGuideInfo&>(tip).refTipGuide->TipGuideType);
    return EnumKey(tip.tipType) + ":" + std::to_string(tip.Index()) + (kind.empty() ? "" : ":" + kind);
}

// Gifts come before guides, each group in the order of its ShowList, with blanks between:
// "Gift:1:Cash Guide:3:Research".
std::string Tips() {
    const TipMgr& tips = TipMgr::Instance();
    std::string out;
    // Both pointers are cast to the common base because a braced list needs a single element type.
    for (const TipGroup* group : {static_cast<const TipGroup*>(tips.tipGift.get()),
                                  static_cast<const TipGroup*>(tips.tipGuide.get())})
        for (const TipInfo* tip : group->ShowList()) out += (out.empty() ? "" : " ") + TipText(*tip);
    return out.empty() ? "(none)" : out;
}

}  // namespace

void TipCommands::Register(Console& console, GameHost&) {
    console.AddQuery("guide", "[.caption]", "the tutorial's current step, or the caption the player reads",
                     [](const std::string& rest) -> std::optional<std::string> {
                         if (rest == "caption") return GuideCaption();
                         if (!rest.empty()) return std::nullopt;
                         return EnumKey(static_cast<GuideType>(GuideMgr::Instance().GuideID()));
                     });
    console.AddQuery("tips", "", "the tips on show as kind:index",
                     [](const std::string& rest) -> std::optional<std::string> {
                         if (!rest.empty()) return std::nullopt;
                         return Tips();
                     });
}
