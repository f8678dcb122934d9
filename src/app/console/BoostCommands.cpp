/*
 * Adds console commands and readings for boosts, the spin wheel and the daily sign-in. The
 * commands go through the same manager singletons that hold the game's state, and the readings
 * report that state back, so a script can act and then check the result. A spin takes a detour:
 * the command only asks for an advert, and the reward is paid in the callback handed to the
 * AdManager. The sign-in functions reach their manager through one helper that loads its table
 * first.
 */
#include "app/console/BoostCommands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ads/AdManager.h"
#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "frame/core/Send.h"
#include "frame/save/TimeMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Vec3.h"
#include "progression/boosts/BoostMgr.h"
#include "progression/boosts/SignMgr.h"
#include "progression/boosts/SpinMgr.h"
#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/RefDataMgr.h"
#include "refdata/tables/RefSign.h"
#include "refdata/tables/RefSpin.h"
#include "ui/windows/SpinWindow.h"
#include "ui/framework/WindowMgr.h"
#include "refdata/tables/RefLanguage.h"

namespace {

using Args = Console::Args;
using Answer = std::optional<std::string>;

// "A.B" split at its last dot.
std::pair<std::string, std::string> Tail(const std::string& text) {
    // Splitting at the last dot keeps earlier dots in the head: "3.backpack" gives "3" and
    // "backpack". Text without a dot comes back whole with an empty field, which matches none of
    // the field names.
    auto dot = text.rfind('.');
    if (dot == std::string::npos) return {text, ""};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// Null stands for a wrong number of arguments, text that is no integer and an index without a row
// alike, so callers give one usage answer for all three.
BoostInfo* Item(const Args& args) {
    auto index = args.size() == 1 ? ConsoleFormat::ParseInt(args[0]) : std::nullopt;
    return index ? BoostMgr::Instance().GetInfo(*index) : nullptr;
}

std::string BoostAdd(const Args& args) {
    BoostInfo* info = Item(args);
    if (!info) return "error: usage: boost-add INDEX (a row of the boost table)";
    BoostMgr::Instance().AddBoost(info->index, false, false);
    return "ok";
}

std::string BoostUse(const Args& args) {
    BoostInfo* info = Item(args);
    if (!info) return "error: usage: boost-use INDEX (a row of the boost table)";
    // Use is called even with an empty backpack, for its log line. The answer then does not start
    // with "error:", so a refused boost reads differently from a malformed command.
    if (info->BoostBackpack() < 1) {
        info->Use(1);  // logs the refusal
        return "Not much boost_" + std::to_string(info->index);
    }
    info->Use(1);
    return "ok";
}

// The wheel's reward, paid when it stops; the turning itself belongs to the spin window.
void StartSpin() {
    // Draws the segment, records it, pays it and then starts the coin effect. The draw is recorded
    // before the lookup and the payment after it, so an index without a segment changes lastDrawn
    // but leaves lastPaid as it was.
    int index = SpinMgr::Instance().GetSpinIndex();
    engine::Log::Info("Get Spin: " + std::to_string(index));
    SpinMgr::Instance().lastDrawn = index;
    const SpinInfo* info = SpinMgr::Instance().GetSpinInfo(index);
    if (!info) return;
    // Read before GetReward, so the effect shows the value as it stood before the payment.
    double value = info->GetRewardValue();
    info->GetReward();
    SpinMgr::Instance().lastPaid = index;
    // Diamonds fly in the amount won, cut to a whole number, so 5.9 shows 5. Every other reward
    // type shows a fixed 20 cash pieces, whatever was paid.
    if (info->refSpin->RewardType == RewardType::Diamond) {
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, engine::Vec3{}, static_cast<int>(value));
    } else {
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{}, 20);
    }
}

// The wheel as the spin window shows it; 0 before the window was ever made.
int SpinUnder() {
    // Checking the list first means that a mere reading never asks for the window's instance
    // before the window manager knows it.
    if (!WindowMgr::Instance().allList.count("SpinWindow")) return 0;
    SpinWindow* window = SpinWindow::Instance();
    return window ? window->UnderPointer() : 0;
}

std::string Spin(const Args& args) {
    if (!args.empty()) return "error: usage: spin";
    if (SpinMgr::Instance().infoList.empty()) return "error: the spin wheel has no segments";
    // The refusal is fetched before the attempt, so the answer gives the reason that held when the
    // command came in. "ok" only says that the advert was accepted; the reward waits for
    // StartSpin.
    std::string refusal = AdManager::Instance().RewardRefusal("Spin");
    if (!AdManager::Instance().TryShowRewardAD("Spin", StartSpin)) return RefLanguage::Shown(refusal);
    return "ok";
}

// The sign-in is not part of start-up yet: its table and days are set up on first use.
SignMgr& SignIn() {
    // The table has to be filled before Init runs. Both steps are skipped once their data is
    // there, so calling this repeatedly is cheap and keeps the days already set up.
    if (RefSign::cacheMap.empty()) RefDataMgr::Instance().LoadGeneric(RefSign::cacheMap);
    if (!SignMgr::Exists() || SignMgr::Instance().signInfoList.empty()) SignMgr::Instance().Init();
    return SignMgr::Instance();
}

std::string Sign(const Args& args) {
    auto day = args.size() == 1 ? ConsoleFormat::ParseInt(args[0]) : std::nullopt;
    if (!day) return "error: usage: sign DAY";
    SignInfo* info = SignIn().GetSignInfo(*day);
    if (!info) return "error: no sign-in day " + args[0];
    // A day that can't be signed answers with the name of its state, without an "error:" prefix,
    // and TrySign is not called.
    if (info->signState != SignState::CanSign) return std::string(EnumName(info->signState));
    SignIn().TrySign(*day);
    return "ok";
}

Answer BoostQuery(const std::string& rest) {
    BoostMgr& mgr = BoostMgr::Instance();
    if (rest == "totalmul") return ConsoleFormat::Number(mgr.GetTotalMul());
    if (rest == "des") return mgr.GetBoostMulDes();
    // What is left are the two-part readings. A bad index, an unknown type or a missing timer
    // falls through to the empty answer at the end.
    auto [head, field] = Tail(rest);
    if (field == "backpack") {
        auto index = ConsoleFormat::ParseInt(head);
        BoostInfo* info = index ? mgr.GetInfo(*index) : nullptr;
        if (info) return std::to_string(info->BoostBackpack());
    }
    if (field == "left") {
        auto type = TryParseEnum<BoostType>(head);
        BoostTimer* timer = type ? mgr.GetTimer(*type) : nullptr;
        // TotalTime is compared with the current time stamp, so it acts as an end time: with an
        // end of 1000 and a clock at 940 the answer is 60, and at 1060 it is 0 instead of -60.
        if (timer)
            return std::to_string(
                std::max<std::int64_t>(0, timer->TotalTime() - TimeMgr::Instance().GetTimeStamp(true)));
    }
    return std::nullopt;
}

Answer SignQuery(const std::string& rest) {
    if (rest == "day") return std::to_string(SignIn().SignDay());
    auto [head, field] = Tail(rest);
    auto day = ConsoleFormat::ParseInt(head);
    // The day and the field are tested before SignIn is called, so a malformed reading does not
    // set up the sign-in.
    SignInfo* info = day && field == "state" ? SignIn().GetSignInfo(*day) : nullptr;
    if (!info) return std::nullopt;
    return std::string(EnumName(info->signState));
}

}  // namespace

// The host is not needed here, since the handlers find their managers through singletons.
void BoostCommands::Register(Console& console, GameHost&) {
    console.AddCommand("boost-add", "INDEX", "put one boost of the boost table's row INDEX in the backpack",
                       BoostAdd);
    console.AddCommand("boost-use", "INDEX", "use one boost of row INDEX from the backpack", BoostUse);
    console.AddCommand("spin", "", "spin the wheel (after an advert)", Spin);
    console.AddCommand("sign", "DAY", "sign in for DAY", Sign);
    console.AddQuery("boost", ".totalmul|des|INDEX.backpack|TYPE.left",
                     "the boost multiplier, backpack counts, seconds left", BoostQuery);
    console.AddQuery("sign", ".day|DAY.state", "the sign-in day and each day's state", SignQuery);
    // "last" and "paid" differ when the index drawn had no segment to pay.
    console.AddQuery("spin", ".last|paid|under",
                     "the wheel segment of the last spin, the last one paid, the one under the pointer",
                     [](const std::string& rest) -> Answer {
                         if (rest == "last") return std::to_string(SpinMgr::Instance().lastDrawn);
                         if (rest == "paid") return std::to_string(SpinMgr::Instance().lastPaid);
                         if (rest == "under") return std::to_string(SpinUnder());
                         return std::nullopt;
                     });
}
