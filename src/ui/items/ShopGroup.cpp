/*
 * Builds one section of the shop from the items of a single type and handles their purchase.
 * Refresh resizes the row pool, calls Bind for each item and returns the section's height. Bind
 * fills the part special to boosts or time warps, then the price button, whose click ends in Buy.
 * PriceOf and Buy share the same test for an item already claimed, so the label and the answer to
 * a click agree.
 */
#include "ui/items/ShopGroup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "economy/FactoryMgr.h"
#include "frame/core/MessageTip.h"
#include "frame/present/PriceButton.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/LayoutGrid.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"
#include "progression/boosts/BoostInfo.h"
#include "progression/boosts/BoostMgr.h"
#include "progression/research/ShopItemInfo.h"
#include "progression/research/ShopMgr.h"
#include "progression/research/TaskInfo.h"
#include "progression/research/TaskMgr.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/RefBoost.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefShop.h"
#include "refdata/tables/RefTask.h"
#include "ui/framework/UiEffects.h"

namespace {

// The title row above the items, in pixels.
constexpr float kTitleHeight = 130;

void SetText(engine::GameObject& row, const char* path, const std::string& text) {
    if (auto* t = Util::GetChildControl<engine::Text>(&row, path)) t->text = text;
}

std::string Multiple(float m) {
    char digits[32];
    // Seven significant digits hide the noise of a float: 1.1f prints as "1.1", not 1.10000002,
    // and 2 prints as "2".
    std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(m));
    return digits;
}

// What the buy button asks for: diamonds, a cash balance to reach, a task, or nothing now.
struct Price {
    std::string text;
    // Sprite name; Bind hides the icon when it is empty, as for a free item.
    std::string icon;
};

// The claimed case comes first, since such an item would otherwise still show its price or "Free".
// A locked item that charges nothing goes on to the switch.
Price PriceOf(const ShopItemInfo& info) {
    const RefShop& row = info.refShop;
    if (info.ChargesNothing() && info.itemState != ShopItemState::Lock)
        return {RefLanguage::GetValue("Claimed"), "icon_check"};
    switch (row.UnLockType) {
        case UnLockType::Gold: return {ToolMgr::Instance().ACNum(row.Param), "coin_02"};
        case UnLockType::Task: {
            const TaskInfo* task = TaskMgr::Instance().GetTaskInfo(row.Param);
            if (!task) return {"", "icon_gift"};
            // Progress is capped at the goal: a count of 9 with a goal of 7 reads "7/7".
            int goal = task->refTask.Condition;
            return {std::to_string(std::min(task->CurValue(), goal)) + "/" + std::to_string(goal),
                    "icon_gift"};
        }
        case UnLockType::None: return {RefLanguage::GetValue("Free"), ""};
        default: return {ToolMgr::Instance().ACNum(row.Param), "diamond_11"};
    }
}

// The refusal a player sees for an item the button cannot give yet.
std::string RefusalOf(const ShopItemInfo& info) {
    switch (info.refShop.UnLockType) {
        case UnLockType::Gold: return "Not much cash";
        case UnLockType::Task: {
            // Param is the key of a task here, while the gold and diamond cases of PriceOf read it
            // as an amount.
            const RefTask* task = RefTask::GetRef(info.refShop.Param);
            int days = task ? task->Condition : 0;
            return RefLanguage::GetValueParam("Claim the daily gift on {0} days to unlock", {days});
        }
        default: return "Not much diamonds";
    }
}

}  // namespace

ShopGroup::ShopGroup(engine::GameObject* go, ItemType t) : ItemGO(go), type(t) {
    txtTitle = Util::GetChildControl<engine::Text>(go, "title/Text");
    rows.SetTemplate(go ? go->Find("plane/item") : nullptr);
}

float ShopGroup::Refresh() {
    ShopMgr::InfoList items = ShopMgr::Instance().GetTypeList(type);
    rows.Resize(static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (engine::GameObject* row = rows.Row(static_cast<int>(i))) Bind(*row, *items[i]);
    engine::GameObject* plane = rows.Template() ? rows.Template()->Parent() : nullptr;
    const auto* grid = plane ? plane->GetComponent<engine::LayoutGrid>() : nullptr;
    // One grid row for each item: with cells 200 high, spacing 10 and 3 items this is 630, and
    // Refresh returns 760 with the title. Without a grid only the title height counts.
    float rowsHeight = grid ? (grid->cellSize.y + grid->spacing.y) * static_cast<float>(items.size()) : 0;
    if (auto* rect = plane ? plane->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.y = rowsHeight;
    return kTitleHeight + rowsHeight;
}

void ShopGroup::Bind(engine::GameObject& row, ShopItemInfo& info) const {
    if (type == ItemType::Boost) BindBoost(row, info);
    if (type == ItemType::TimeWarp) BindTimeWarp(row, info);
    Price price = PriceOf(info);
    SetText(row, "BG/btnBuy/txtCount", price.text);
    engine::GameObject* icon = row.Find("BG/btnBuy/icon");
    Util::SetExpandActive(icon, !price.icon.empty());
    if (!price.icon.empty())
        Util::SetSprite(Util::GetChildControl<engine::Image>(&row, "BG/btnBuy/icon"), price.icon);
    const ShopItemInfo* item = &info;
    PriceButton::Set(row.Find("BG/btnBuy"), [item] { return item->CanUnLock(); });
    if (auto* buy = Util::GetChildControl<engine::Button>(&row, "BG/btnBuy")) {
        // Rows are bound again on each Refresh; without this, one click would run Buy once for
        // every earlier binding.
        buy->RemoveAllListeners();
        ShopItemInfo* item = &info;
        // Captures the item and not the group, so Buy has to stay static.
        buy->AddListener([item] { Buy(*item); });
    }
}

void ShopGroup::BindBoost(engine::GameObject& row, ShopItemInfo& info) const {
    BoostInfo* boost = BoostMgr::Instance().GetInfo(info.refShop.Value);
    // The early return skips only the boost's own labels; Bind still goes on to the price and
    // button.
    if (!boost || !boost->refBoost) {
        engine::Log::Error("BoostInfo is null!");
        return;
    }
    SetText(row, "BG/bg/txtMul", "x" + Multiple(boost->refBoost->Multiple));
    SetText(row, "BG/txtCount", info.refShop.Desc);
    if (!boost->refBoost->IconStr.empty())
        Util::SetSprite(Util::GetChildControl<engine::Image>(&row, "BG/bg/icon (1)"),
                        boost->refBoost->IconStr);
}

void ShopGroup::BindTimeWarp(engine::GameObject& row, ShopItemInfo& info) const {
    SetText(row, "BG/bg/txtMul", info.refShop.Desc);
    // Value multiplies an income per second, so it counts seconds: an income of 5 and a Value of
    // 3600 give 18000.
    double cash = FactoryMgr::Instance().FactorysPerSecondIncome * info.refShop.Value;
    SetText(row, "BG/txtCount", ToolMgr::Instance().ACNum(cash, false, 3));
}

void ShopGroup::Buy(ShopItemInfo& info) {
    // Tested before CanUnLock, so a claimed item says so instead of naming a missing price.
    if (info.ChargesNothing() && info.itemState != ShopItemState::Lock) {
        MessageTip::Show(RefLanguage::GetValue("Already claimed"));
        return;
    }
    if (!info.CanUnLock()) {
        MessageTip::Show(RefusalOf(info));
        return;
    }
    bool warp = info.refShop.ItemType == ItemType::TimeWarp;
    info.UnLock();
    // TopDataWindow takes this up in OnShowFlyCoin and spawns a burst with a count of 20 from the
    // zero point to the cash icon.
    if (warp) Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{}, 20);
}
