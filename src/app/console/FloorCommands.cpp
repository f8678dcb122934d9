/*
 * Drives single factory floors from the console: unlock, upgrade, skip the wait, prestige, and
 * read their figures. A FloorID is resolved through the floor table to its factory and then to the
 * live floor, after which each command tests whether the matching button would be on screen before
 * it tests whether the player can pay. Advert paths return at once and give the reward from a
 * callback that looks the floor up afresh. The recent analytics events are printed here too, so a
 * script can see what its actions recorded.
 */
#include "app/console/FloorCommands.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ads/AdManager.h"
#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/core/Services.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefLanguage.h"

namespace {

using Args = Console::Args;
using Answer = std::optional<std::string>;

// The floor of a FloorID, looked up quietly (a typo in a script is no game error).
FloorInfo* FindFloor(std::string_view id) {
    // The ID must be in the table before GetRef is asked for its row, which names the owning
    // factory. That factory may not be present, so null can also mean a valid ID whose factory is
    // not loaded.
    auto n = ConsoleFormat::ParseInt(id);
    if (!n || !RefFloor::cacheMap.Contains(*n)) return nullptr;
    FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(RefFloor::GetRef(*n)->Factory);
    return factory ? factory->GetFloorInfoFromID(*n) : nullptr;
}

// Shared refusal for an ID that resolves to no floor. The empty check keeps args[0] from being
// read when there are no arguments.
std::string NoFloor(const Args& args) {
    return "error: no floor " + (args.empty() ? std::string() : args[0]);
}

// The unlock panel shows for the current factory's next floor that is not built.
std::string Unlock(const Args& args) {
    // A wrong argument count leaves the floor null as well, so one test below covers both cases
    // and the count then picks between the usage text and the "no floor" text.
    FloorInfo* floor = args.size() == 1 ? FindFloor(args[0]) : nullptr;
    if (!floor) return args.size() == 1 ? NoFloor(args) : "error: usage: unlock FLOORID";
    FactoryInfo* current = FactoryMgr::Instance().GetCurrentFactory();
    // The button belongs to a single floor at a time, the one GetLastFloor(false) returns, so
    // other locked floors are refused. A floor already in WaitCutDown has been started and is
    // refused too.
    if (!current || current->GetLastFloor(false) != floor || floor->State == FloorState::WaitCutDown)
        return "error: floor " + args[0] + " has no unlock button now";
    // Price is tested only after the button is known to exist, so "Not much cash" means that cash
    // is what is lacking.
    if (!floor->CanUnlock()) return "Not much cash";
    floor->TryUnlock(false, false);
    return "ok";
}

// The floor panel's upgrade button; at the top level it gives way to the reset button.
std::string Upgrade(const Args& args) {
    FloorInfo* floor = args.size() == 1 ? FindFloor(args[0]) : nullptr;
    if (!floor) return args.size() == 1 ? NoFloor(args) : "error: usage: upgrade FLOORID";
    // Only an unlocked floor below MAX_LEVEL can be upgraded; at MAX_LEVEL itself the command is
    // already refused.
    if (floor->State != FloorState::Unlock || floor->Level() >= FloorInfo::MAX_LEVEL)
        return "error: floor " + args[0] + " has no upgrade button";
    // TryUpgrade runs only when CanUpgrade agrees, and its own failure gives the same answer, so
    // "ok" means that the upgrade was accepted.
    if (!floor->CanUpgrade() || !floor->TryUpgrade()) return "Not much cash";
    return "ok";
}

// Runs `reward` on the floor when the rewarded advert of `placement` pays out; the floor is
// looked up again then, as a restart may have rebuilt the factories meanwhile.
std::string AfterAdvert(const char* placement, const std::string& floorId, void (*reward)(FloorInfo&)) {
    // Asked before the attempt, so that the text describes the state the attempt is about to meet
    // and not one it may have changed.
    std::string refusal = AdManager::Instance().RewardRefusal(placement);
    // The ID is captured by value because the callback can run after this function has returned; a
    // captured FloorInfo pointer could be stale by then. If the floor can no longer be found, the
    // reward is dropped.
    bool shown = AdManager::Instance().TryShowRewardAD(placement, [floorId, reward] {
        if (FloorInfo* f = FindFloor(floorId)) reward(*f);
    });
    // "ok" means the advert was started, not that the reward was paid. A refusal is passed through
    // the language table to give the text a player would see.
    return shown ? "ok" : RefLanguage::Shown(refusal);
}

// The countdown panel: diamonds, or an advert.
std::string Skip(const Args& args) {
    // The payment word is checked before the floor is looked up, so past this point anything other
    // than "ad" is "diamond".
    if (args.size() != 2 || (args[1] != "diamond" && args[1] != "ad"))
        return "error: usage: skip FLOORID diamond|ad";
    FloorInfo* floor = FindFloor(args[0]);
    if (!floor) return NoFloor(args);
    // Skipping makes sense only during the countdown, so locked and built floors are turned away
    // whichever payment is chosen.
    if (floor->State != FloorState::WaitCutDown) return "error: floor " + args[0] + " is not counting down";
    if (args[1] == "ad")
        return AfterAdvert("skip_unlock_time", args[0],
                           [](FloorInfo& f) { f.TrySkipUnlockTime(UnLockType::AD); });
    // Diamonds act at once, unlike the advert path, so the floor found above can be used directly.
    if (!floor->CanSkipUnlockTime()) return "Not much diamonds";
    floor->TrySkipUnlockTime(UnLockType::Diamond);
    return "ok";
}

// The reset window's advert button.
std::string Prestige(const Args& args) {
    FloorInfo* floor = args.size() == 1 ? FindFloor(args[0]) : nullptr;
    if (!floor) return args.size() == 1 ? NoFloor(args) : "error: usage: prestige FLOORID";
    // The floor must be built and must itself agree that it can be reset; both are tested before
    // an advert is offered, so none is watched for nothing.
    if (floor->State != FloorState::Unlock || !floor->CanPrestige())
        return "error: floor " + args[0] + " has no reset button";
    return AfterAdvert("Prestige", args[0], [](FloorInfo& f) { f.PrestigeUpgrade(); });
}

// Short name that keeps the table of readings below to one line an entry.
std::string Num(double value) { return ConsoleFormat::Number(value); }

// Maps the last part of a floor query to the function that reads it. The map is built on the first
// call and shared afterwards, so returning a reference is valid for the rest of the program. A new
// reading needs an entry here and its name in the help text in Register.
const std::map<std::string, std::function<std::string(FloorInfo&)>>& FloorReadings() {
    static const std::map<std::string, std::function<std::string(FloorInfo&)>> readings = {
        {"level", [](FloorInfo& f) { return std::to_string(f.Level()); }},
        {"state", [](FloorInfo& f) { return std::string(EnumName(f.State)); }},
        {"card", [](FloorInfo& f) { return std::to_string(f.CardID()); }},
        {"prestige", [](FloorInfo& f) { return std::to_string(f.PrestigeLv()); }},
        {"gain", [](FloorInfo& f) { return Num(f.gain); }},
        {"producttime", [](FloorInfo& f) { return Num(f.productTime); }},
        {"income", [](FloorInfo& f) { return Num(f.GetPerSecondIncome()); }},
        {"unlockcost", [](FloorInfo& f) { return Num(f.GetUnlockCost()); }},
        {"upgradecost", [](FloorInfo& f) { return Num(f.GetUpgradeCost()); }},
        {"unlocktime", [](FloorInfo& f) { return Num(f.TotalUnlockTime); }},
        {"skipcost", [](FloorInfo& f) { return Num(f.GetSkipUnlockTimeCost()); }},
    };
    return readings;
}

// floor.ID.NAME
Answer FloorQuery(const std::string& rest) {
    // Only the first dot splits, so "101.level" looks up floor 101 and the key "level", while
    // "101.level.x" looks for a key "level.x" and finds none. The live floor is read at each
    // query; nothing is cached.
    auto dot = rest.find('.');
    if (dot == std::string::npos) return std::nullopt;
    FloorInfo* floor = FindFloor(std::string_view(rest).substr(0, dot));
    if (!floor) return std::nullopt;
    auto it = FloorReadings().find(rest.substr(dot + 1));
    if (it == FloorReadings().end()) return std::nullopt;
    return it->second(*floor);
}

// The newest events, newest last, as "kind name".
std::string Analytics(Console& console, const Args& args) {
    // No argument means 10. Unreadable text leaves the optional empty, and that is tested before
    // the value is used.
    auto count = args.empty() ? std::optional<int>(10) : ConsoleFormat::ParseInt(args[0]);
    if (args.size() > 1 || !count || *count < 1) return "error: usage: analytics [N]";
    // The analytics service is optional. Without one the list is empty and the answer is the same
    // as when nothing has been recorded.
    engine::IAnalytics* analytics = engine::Services::Get().analytics;
    // The cast to an unsigned size relies on the check above: a negative count would otherwise
    // turn into a huge one.
    auto events = analytics ? analytics->Last(static_cast<std::size_t>(*count))
                            : std::vector<engine::AnalyticsRecord>{};
    if (events.empty()) return "(no events)";
    std::vector<std::string> lines;
    for (const auto& e : events) lines.push_back(e.kind + " " + e.name);
    // The lines are handed to the console separately and the direct answer is left empty, because
    // a command returns one string while this output has a line for each event.
    console.SetExtraLines(std::move(lines));
    return "";
}

}  // namespace

void FloorCommands::Register(Console& console, GameHost&) {
    console.AddCommand("unlock", "FLOORID", "tap a floor's unlock button", Unlock);
    console.AddCommand("upgrade", "FLOORID", "tap a floor's upgrade button", Upgrade);
    console.AddCommand("skip", "FLOORID diamond|ad", "skip a floor's unlock wait with diamonds or an advert",
                       Skip);
    console.AddCommand("prestige", "FLOORID", "prestige a floor", Prestige);
    // This handler needs the console itself, to hand over its lines, and keeps it by reference;
    // the console must therefore outlive the command.
    console.AddCommand("analytics", "[N]", "print the newest N analytics events (default 10)",
                       [&console](const Args& a) { return Analytics(console, a); });
    console.AddQuery(
        "floor",
        ".ID.level|state|card|prestige|gain|producttime|income|unlockcost|upgradecost|unlocktime|skipcost",
        "one reading of a floor", FloorQuery);
}
