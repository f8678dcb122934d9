/*
 * Fills one achievement row from its data and makes its button claim the reward. Bind writes the
 * texts, fill and state marks first, then sets the button's look and its click handler. Both of
 * these keep pointers to the data, so the data and the window must stay alive as long as the row
 * can be clicked.
 */
#include "ui/items/AchievementView.h"

#include <algorithm>
#include <cctype>

#include "frame/core/EnumNames.h"
#include "frame/text/NumberFormat.h"
#include "frame/present/PriceButton.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/missions/AchievementData.h"
#include "refdata/tables/RefAchievement.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefMap.h"
#include "refdata/tables/RefWorld.h"
#include "ui/windows/AchievementWindow.h"

std::string AchievementView::RewardText(const AchievementData& data) {
    const RefWorld* world = RefWorld::GetRef(data.refAchievement.WorldID);
    // The profit is named after the kind of factory the world starts with; a missing world or map
    // leaves the name empty.
    const RefMap* map = world ? RefMap::GetRef(world->StartFactory) : nullptr;
    std::string type(map ? EnumName(map->FactoryType) : "");
    // tolower needs a value in the unsigned char range, hence the lambda's parameter type. The
    // lower-case name is then the key looked up in RefLanguage.
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The profit adds to the world's floor gains: 0.1 reads "+10% chicken profit".
    std::string percent = NumberFormat::Format(data.refAchievement.Profit, "0.#%");
    return RefLanguage::GetValueParam("Reward: +{0} {1} profit", {percent, RefLanguage::GetValue(type)});
}

void AchievementView::Bind(engine::GameObject& row, AchievementData& data, AchievementWindow* window) {
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/txtDesc")) t->text = data.refAchievement.Desc;
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/Top/txtReward")) t->text = RewardText(data);
    if (auto* fill = Util::GetChildControl<engine::Image>(&row, "BG/fillBg/fill"))
        fill->fillAmount = data.GetProgress();
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/fillBg/Text"))
        t->text = ToolMgr::Instance().GroupedNum(data.CurValue()) + "/" +
                  ToolMgr::Instance().GroupedNum(data.GetCondition());
    // Once complete, the row shows its mark in place of the button.
    bool done = data.State() == AchievementState::Complete;
    Util::SetExpandActive(row.Find("BG/imgComplete"), done);
    Util::SetExpandActive(row.Find("BG/btnGet"), !done);
    // Grey with dark labels until the goal is met, readable either way (the old cover faded them).
    Util::SetExpandActive(row.Find("BG/btnGet/unActive"), false);
    const AchievementData* goal = &data;
    PriceButton::Set(row.Find("BG/btnGet"), [goal] { return goal->CanComplete(); });
    auto* button = Util::GetChildControl<engine::Button>(&row, "BG/btnGet");
    if (!button) return;
    // Binding the same row again would otherwise stack handlers, and one click would also act on
    // the earlier data.
    button->RemoveAllListeners();
    AchievementData* item = &data;
    button->AddListener([item, window] {
        // The goal is tested at the click, as the handler is attached even while the goal is not
        // met.
        if (!item->CanComplete()) return;
        item->Complete();
        if (window) window->ShowComplete(*item);
    });
}
