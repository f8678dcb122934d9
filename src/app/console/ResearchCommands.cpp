/*
 * Puts the game's CEO, research and shop buttons on the console, together with queries for the
 * numbers behind them. Register binds the functions of the unnamed namespace to words. An action
 * parses its arguments first, then asks the same questions as the button it stands for, and
 * changes a manager last, so a refusal returns before the change. A query answers with an empty
 * optional when it does not know the name it was given. The state lives in the manager singletons;
 * nothing is kept here between two calls.
 */
#include "app/console/ResearchCommands.h"

#include <optional>
#include <string>
#include <string_view>

#include "ads/AdManager.h"
#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "frame/core/MessageTip.h"
#include "frame/text/NumberFormat.h"
#include "frame/core/Send.h"
#include "platform/core/Vec3.h"
#include "progression/research/CEOMgr.h"
#include "progression/research/ShopMgr.h"
#include "progression/research/UpgradeMgr.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/RefShop.h"
#include "refdata/tables/RefUpgrade.h"
#include "refdata/tables/RefLanguage.h"

namespace {

using Args = Console::Args;
using Answer = std::optional<std::string>;

// Returned for a research row of any type but Epic; Epic rows, CEOs and the shop speak of
// diamonds.
constexpr const char* kNotMuchCash = "Not much cash";
constexpr const char* kNotMuchDiamonds = "Not much diamonds";
// Coins that fly up from the shop's buy button after a time warp.
constexpr int kTimeWarpCoins = 20;

// The tip the window shows, and the same text as the command's answer.
std::string Refuse(const char* text) {
    MessageTip::Show(text);
    return text;
}

// The hire button of the CEO window; it is shown only while some CEO is still to be hired.
std::string Hire(const Args& args) {
    if (!args.empty()) return "error: usage: hire";
    CEOMgr& mgr = CEOMgr::Instance();
    // Asked before the price, so that with nobody left to hire the answer is about CEOs and not
    // about diamonds.
    if (!mgr.HasCEOLock()) return "no CEO left to hire";
    if (!mgr.CanHire(0)) return Refuse(kNotMuchDiamonds);
    mgr.RandomHire(false);
    return "ok";
}

// A hired CEO's level-up button; at the top level the view shows "Max" instead.
std::string CEOUpgrade(const Args& args) {
    // No argument, two arguments or a word that is no number all leave index empty and share the
    // usage line below.
    auto index = args.size() == 1 ? ConsoleFormat::ParseInt(args[0]) : std::nullopt;
    if (!index) return "error: usage: ceo-upgrade INDEX";
    CEOInfo* info = CEOMgr::Instance().GetInfo(*index);
    if (!info) return "error: no CEO " + args[0];
    // A CEO below level 1 has not been hired. This has to come before the price check, or a
    // level-up could stand in for a hire.
    if (info->Lv() < 1) return "not hired";
    if (info->IsMax()) return "Max";
    if (!info->CanUpgrade()) return Refuse(kNotMuchDiamonds);
    info->Upgrade(false);
    return "ok";
}

// The free button of a cash research row: a rewarded advert, then the level.
std::string FreeResearch(const UpgradeInfo& info) {
    // Free levels exist for Common rows alone, and only while the row still has at least one to
    // give.
    if (info.refUpgrade.UpgradeType != UpgradeType::Common || info.CanFreeUpgradeCount() < 1)
        return "no free level";
    // The reward keeps the index and not the reference, because it may run after this function has
    // returned. It looks the row up again and does nothing if there is none.
    int index = info.refUpgrade.Index;
    auto reward = [index] {
        if (UpgradeInfo* target = UpgradeMgr::Instance().GetInfo(index)) target->Upgrade(true);
    };
    // Fetched before the attempt, so that it describes the state the attempt met; it is used only
    // if the advert is not shown.
    std::string refusal = AdManager::Instance().RewardRefusal("FreeUpgrade");
    if (!AdManager::Instance().TryShowRewardAD("FreeUpgrade", reward)) return RefLanguage::Shown(refusal);
    // This rests on TryShowRewardAD alone; the level itself is added by the reward callback.
    return "ok";
}

// The research row's buttons: the upgrade button is covered while unaffordable and hidden at
// the top level; a locked row takes no taps.
std::string Research(const Args& args) {
    // "research 3 free" gives index 3 and the advert path. "research 3 x" has two arguments but no
    // "free", so index stays empty and the usage line is returned.
    bool free = args.size() == 2 && args[1] == "free";
    auto index = (args.size() == 1 || free) ? ConsoleFormat::ParseInt(args[0]) : std::nullopt;
    if (!index) return "error: usage: research INDEX [free]";
    UpgradeInfo* info = UpgradeMgr::Instance().GetInfo(*index);
    if (!info) return "error: no research " + args[0];
    // The lock and the top level bind both the paid and the free path, so they are tested before
    // the two part. The free path then skips CanUpgrade, since the price does not matter to it.
    if (!info->IsUnLock()) return "locked";
    if (info->IsMax()) return "Max";
    if (free) return FreeResearch(*info);
    // The text is returned without raising a tip, unlike Refuse: a covered button takes no tap
    // that could raise one.
    if (!info->CanUpgrade())
        return info->refUpgrade.UpgradeType == UpgradeType::Epic ? kNotMuchDiamonds : kNotMuchCash;
    info->Upgrade(false);
    return "ok";
}

// The buy button of a shop row.
std::string ShopBuy(const Args& args) {
    auto id = args.size() == 1 ? ConsoleFormat::ParseInt(args[0]) : std::nullopt;
    if (!id) return "error: usage: shop-buy ITEMID";
    ShopItemInfo* info = ShopMgr::Instance().GetItemInfo(*id);
    if (!info) return "error: no shop item " + args[0];
    if (!info->CanUnLock()) return Refuse(kNotMuchDiamonds);
    info->UnLock();
    // Sent after the unlock and for time warps only; other item types end with the unlock.
    if (info->refShop.ItemType == ItemType::TimeWarp)
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{}, kTimeWarpCoins);
    return "ok";
}

// The name after "profit." must spell a ProfitType. An unknown one gives no answer rather than
// zero, so a typing error cannot pass for a bonus of 0.
Answer ProfitQuery(const std::string& rest) {
    auto type = TryParseEnum<ProfitType>(rest);
    if (!type) return std::nullopt;
    return NumberFormat::General(UpgradeMgr::Instance().GetProfit(*type));
}

// Works like ProfitQuery, with the names of CEOSkillType and the CEO manager's sums.
Answer AdditionQuery(const std::string& rest) {
    auto type = TryParseEnum<CEOSkillType>(rest);
    if (!type) return std::nullopt;
    return NumberFormat::General(CEOMgr::Instance().GetTypeAddition(*type));
}

// Adds one for each CEO at level 1 or above, the same limit CEOUpgrade uses: levels 0, 3 and 1
// give 2.
int Hired() {
    int count = 0;
    for (const auto& info : CEOMgr::Instance().InfoList()) count += info->Lv() >= 1;
    return count;
}

// The three fixed words are tried first; whatever is left must be an index and a field, such as
// "2.lv".
Answer CEOQuery(const std::string& rest) {
    const CEOMgr& mgr = CEOMgr::Instance();
    if (rest == "hirecount") return std::to_string(mgr.HireCount());
    if (rest == "hirecost") return ConsoleFormat::Number(mgr.GetHireCost(0));
    if (rest == "hired") return std::to_string(Hired());
    auto parts = ConsoleFormat::IndexAndField(rest);
    // A text that does not split and an index without a CEO both end as null, so one test covers
    // them.
    const CEOInfo* info = parts ? mgr.GetInfo(parts->first) : nullptr;
    if (!info) return std::nullopt;
    if (parts->second == "lv") return std::to_string(info->Lv());
    if (parts->second == "cost") return ConsoleFormat::Number(info->GetCost());
    return std::nullopt;
}

// Neither the lock nor the top level is looked at, so a row can be read even where the research
// command would refuse it.
Answer UpgradeQuery(const std::string& rest) {
    auto parts = ConsoleFormat::IndexAndField(rest);
    const UpgradeInfo* info = parts ? UpgradeMgr::Instance().GetInfo(parts->first) : nullptr;
    if (!info) return std::nullopt;
    if (parts->second == "lv") return std::to_string(info->Lv());
    if (parts->second == "cost") return ConsoleFormat::Number(info->GetCost());
    return std::nullopt;
}

// The number is the item id that shop-buy takes, and the answer is the name of the state's
// enumerator.
Answer ShopQuery(const std::string& rest) {
    auto parts = ConsoleFormat::IndexAndField(rest);
    const ShopItemInfo* info = parts ? ShopMgr::Instance().GetItemInfo(parts->first) : nullptr;
    if (!info) return std::nullopt;
    if (parts->second == "state") return std::string(EnumName(info->itemState));
    return std::nullopt;
}

}  // namespace

// The host stays unnamed because these commands reach the game through singletons; the parameter
// keeps the signature equal to that of the other Register functions.
void ResearchCommands::Register(Console& console, GameHost&) {
    console.AddCommand("hire", "", "hire a CEO", Hire);
    console.AddCommand("ceo-upgrade", "INDEX", "upgrade the CEO INDEX", CEOUpgrade);
    console.AddCommand("research", "INDEX [free]", "buy a level of research INDEX (free: for an advert)",
                       Research);
    console.AddCommand("shop-buy", "ITEMID", "buy a shop item", ShopBuy);
    console.AddQuery("profit", ".TYPE", "the research bonus of a ProfitType", ProfitQuery);
    console.AddQuery("ceoadd", ".TYPE", "the CEO bonus of a CEOSkillType", AdditionQuery);
    console.AddQuery("ceo", ".hirecount|hirecost|hired|INDEX.lv|INDEX.cost", "CEO hiring and levels",
                     CEOQuery);
    console.AddQuery("upgrade", ".INDEX.lv|cost", "a research row's level and cost", UpgradeQuery);
    console.AddQuery("shop", ".ITEMID.state", "a shop item's state", ShopQuery);
}
