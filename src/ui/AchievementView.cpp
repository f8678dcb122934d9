/*
 * Fills one achievement row from its data and wires the claim button. Bind writes the texts, the
 * progress bar and the state images, then gives the button a listener for this item. A claim goes
 * on to the window, whose ShowComplete shows the same RewardText and rebinds the list.
 */
#include "ui/AchievementView.h"

#include <array>
#include <cstdio>

#include "frame/EnumNames.h"
#include "frame/TextFormat.h"
#include "frame/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/AchievementData.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefMap.h"
#include "refdata/RefWorld.h"
#include "ui/AchievementWindow.h"

std::string AchievementView::RewardText(const AchievementData& data) {
    // The reward names the type of the world's StartFactory: WorldID finds the world, and its
    // StartFactory finds the map. If either lookup gives null, the type is left blank.
    const RefWorld* world = RefWorld::GetRef(data.refAchievement.WorldID);
    const RefMap* map = world ? RefMap::GetRef(world->StartFactory) : nullptr;
    std::string type(map ? EnumName(map->FactoryType) : "");
    char profit[32];
    // Seven significant digits without trailing zeros: 2 prints as 2, 1.5 as 1.5 and 10000000 as
    // 1E+07.
    std::snprintf(profit, sizeof profit, "%.7G", static_cast<double>(data.refAchievement.Profit));
    const std::array<FormatArg, 2> args{type, std::string(profit)};
    return TextFormat::Composite("Reward: {0} profit X{1}", args);
}

void AchievementView::Bind(engine::GameObject& row, AchievementData& data, AchievementWindow* window) {
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/txtDesc")) t->text = data.refAchievement.Desc;
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/Top/txtReward")) t->text = RewardText(data);
    if (auto* fill = Util::GetChildControl<engine::Image>(&row, "BG/fillBg/fill")) fill->fillAmount = data.GetProgress();
    if (auto* t = Util::GetChildControl<engine::Text>(&row, "BG/fillBg/Text"))
        t->text = std::to_string(data.CurValue()) + "/" + std::to_string(data.GetCondition());
    bool done = data.State() == AchievementState::Complete;
    Util::SetExpandActive(row.Find("BG/imgComplete"), done);
    Util::SetExpandActive(row.Find("BG/btnGet"), !done);
    Util::SetExpandActive(row.Find("BG/btnGet/unActive"), !data.CanComplete());
    auto* button = Util::GetChildControl<engine::Button>(&row, "BG/btnGet");
    if (!button) return;
    // Rows are recycled, so this one may still hold the listener of the achievement it showed
    // before; left in place, one click could claim both.
    button->RemoveAllListeners();
    AchievementData* item = &data;
    button->AddListener([item, window] {
        if (!item->CanComplete()) return;
        item->Complete();
        if (window) window->ShowComplete(*item);
    });
}
