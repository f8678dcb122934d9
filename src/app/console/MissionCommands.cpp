/*
 * Lets the console claim mission and achievement rewards and read their state. A claim parses a
 * slot or index, finds the entry through its manager, and goes ahead only when the entry says it
 * can be completed, so a script cannot take what a player could not. The queries split
 * "INDEX.FIELD" with a shared helper and give no answer for a bad index or an unknown field.
 */
#include "app/console/MissionCommands.h"

#include <optional>
#include <string>

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "frame/text/NumberFormat.h"
#include "frame/core/Send.h"
#include "platform/core/Vec3.h"
#include "progression/missions/AchievementData.h"
#include "progression/missions/AchievementMgr.h"
#include "progression/missions/MissionInfo.h"
#include "progression/missions/MissionMgr.h"
#include "refdata/tables/EconomyEnums.h"

namespace {

using Args = Console::Args;

// Neither window shows a text when its claim button is covered; the console says so plainly.
constexpr const char* kNotClaimable = "not claimable";

// The claim button of a mission row: coins fly from it, then the slot is claimed.
std::string MissionClaim(const Args& args) {
    // Any count other than one argument is treated like unreadable text, so both end in the usage
    // answer.
    auto slot = args.size() == 1 ? ConsoleFormat::ParseInt(args[0]) : std::nullopt;
    if (!slot) return "error: usage: mission-claim SLOT";
    MissionInfo* info = MissionMgr::Instance().GetMission(*slot);
    if (!info) return "error: no mission slot " + args[0];
    // Tested before the coins fly, so a refused claim shows no animation and leaves the slot
    // untouched.
    if (!info->CanComplete()) return kNotClaimable;
    // Sent before CompleteMission so that the reward shown is read while the slot still holds the
    // mission being claimed. The start point is a default vector, as the console has no button
    // position to fly from.
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, engine::Vec3{}, info->Reward());
    info->CompleteMission();
    return "ok";
}

// Tells whether the achievement is in the manager's data list, comparing addresses and not
// contents. AchievementClaim needs this because GetData can return an entry that the list leaves
// out.
bool Listed(const AchievementData* data) {
    for (const AchievementData* d : AchievementMgr::Instance().GetDataList())
        if (d == data) return true;
    return false;
}

// The claim button of an achievement row; only rows the window lists can be tapped.
std::string AchievementClaim(const Args& args) {
    auto index = args.size() == 1 ? ConsoleFormat::ParseInt(args[0]) : std::nullopt;
    if (!index) return "error: usage: achievement-claim INDEX";
    AchievementData* data = AchievementMgr::Instance().GetData(*index);
    if (!data) return "error: no achievement " + args[0];
    // An entry that is not listed and one that is not finished get the same answer, since in
    // neither case is there a button to tap.
    if (!Listed(data) || !data->CanComplete()) return kNotClaimable;
    data->Complete();
    return "ok";
}

// Reads one field of a mission slot: "0.reward" looks up slot 0 and formats its reward. The slot
// is checked before the field, and both failures give an empty optional. Numbers go through the
// console's own formatting, while "desc" returns the text the mission produces for display.
std::optional<std::string> MissionQuery(const std::string& rest) {
    auto parts = ConsoleFormat::IndexAndField(rest);
    if (!parts) return std::nullopt;
    const MissionInfo* info = MissionMgr::Instance().GetMission(parts->first);
    if (!info) return std::nullopt;
    const std::string& field = parts->second;
    if (field == "type") return std::string(EnumKey(info->MissionType()));
    if (field == "target") return ConsoleFormat::Number(info->TargetValue());
    if (field == "cur") return ConsoleFormat::Number(info->CurValue());
    if (field == "reward") return ConsoleFormat::Number(info->Reward());
    if (field == "desc") return info->GetShowDesc();
    return std::nullopt;
}

// Works like MissionQuery, but on achievements by index. It does not ask whether the entry is
// listed, so an achievement can be read here even when achievement-claim would refuse it.
std::optional<std::string> AchievementQuery(const std::string& rest) {
    auto parts = ConsoleFormat::IndexAndField(rest);
    if (!parts) return std::nullopt;
    const AchievementData* data = AchievementMgr::Instance().GetData(parts->first);
    if (!data) return std::nullopt;
    const std::string& field = parts->second;
    if (field == "cur") return ConsoleFormat::Number(data->CurValue());
    if (field == "state") return EnumKey(data->State());
    if (field == "goal") return ConsoleFormat::Number(data->GetCondition());
    return std::nullopt;
}

// The whole text after the name must be the world's ID; there is no field part. An unreadable ID
// gives no answer, while a readable one is passed to the manager as it is.
std::optional<std::string> ProfitQuery(const std::string& rest) {
    auto world = ConsoleFormat::ParseInt(rest);
    if (!world) return std::nullopt;
    // The profit is a float: print it as one, 0.35 rather than 0.3499999940395355.
    return NumberFormat::General(AchievementMgr::Instance().GetProfit(*world));
}

}  // namespace

// Binds claims as commands, since they change the game, and readings as queries. The field names
// in the help texts repeat those compared in the query functions by hand, so the two must be
// changed together.
void MissionCommands::Register(Console& console, GameHost&) {
    console.AddCommand("mission-claim", "SLOT", "claim the mission in SLOT", MissionClaim);
    console.AddCommand("achievement-claim", "INDEX", "claim the achievement INDEX", AchievementClaim);
    console.AddQuery("mission", ".SLOT.type|target|cur|reward|desc", "one reading of a mission slot",
                     MissionQuery);
    console.AddQuery("achievement", ".INDEX.cur|state|goal", "one reading of an achievement",
                     AchievementQuery);
    console.AddQuery("achprofit", ".WORLD", "the achievement bonus of a world", ProfitQuery);
}
