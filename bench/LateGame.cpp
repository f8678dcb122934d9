/*
 * Builds a late-game state by sending lines to the debug console, then keeps it alive frame by
 * frame. The constructor boots the host, writes the save key by key, restarts on that save, issues
 * research, hires and boosts, and plays a warm-up. From then on the caller pairs RenewRewards with
 * Step for each frame, while Missing and Settle tell whether the timed rewards are in force.
 * Boosts, factories and adverts are reached through singletons, so that state is shared with the
 * whole program and not held in the object.
 */
#include "LateGame.h"

#include "BenchOptions.h"
#include "ads/AdManager.h"
#include "app/console/ConsoleApp.h"
#include "economy/FactoryMgr.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "progression/boosts/BoostInfo.h"
#include "progression/boosts/BoostMgr.h"
#include "progression/boosts/BoostTimer.h"
#include "refdata/tables/RefBoost.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefUpgrade.h"
#include "refdata/tables/RefWorld.h"

namespace {

constexpr int kWarmUpFrames = 3 * 3600;  // three minutes: belts full, the tip clocks have run out
constexpr int kFloorLevel = 25;
constexpr int kNests = 4;
constexpr int kResearchLevels = 3;
constexpr int kHires = 6;
constexpr int kBoostStock = 400;  // boosts in the backpack, enough for hours of benchmark

std::string Set(std::string_view key, int value) {
    return "store-set " + std::string(key) + " int " + std::to_string(value);
}
// Takes values an int cannot hold, such as the gold of 10^18. A string literal can only pick this
// overload, a plain number the one above.
std::string Set(std::string_view key, const std::string& value) {
    return "store-set " + std::string(key) + " string " + value;
}

}  // namespace

LateGame::LateGame() : host_(BenchOptions()) {
    RegisterAllCommands(console_, host_);
    host_.Boot();
    Run({"advance 3", "ads fill 1"});
    Run(SaveLines());
    Run({"restart", "advance 3"});
    std::vector<std::string> actions;
    for (const auto& [index, row] : RefUpgrade::cacheMap)
        for (int i = 0; i < kResearchLevels; ++i) actions.push_back("research " + std::to_string(index));
    for (int i = 0; i < kHires; ++i) actions.push_back("hire");
    // Each boost's whole stock goes in before its use line, so the backpack is filled by the time
    // the boost is used.
    for (int i = 0; i < 9; ++i) {
        for (int n = 0; n < kBoostStock; ++n) actions.push_back("boost-add " + std::to_string(i));
        actions.push_back("boost-use " + std::to_string(i));
    }
    Run(actions);
    RenewRewards();
    // Rewards are renewed before each of the 10,800 steps, so a boost that runs out during the
    // warm-up is started again.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        RenewRewards();
        Step();
    }
}

std::vector<std::string> LateGame::SaveLines() const {
    std::vector<std::string> lines = {Set(SaveKey::kGold, "1000000000000000000"),
                                      Set(SaveKey::kDiamond, "100000000"), Set(SaveKey::kGuideId, 3)};
    for (const auto& [id, row] : RefFloor::cacheMap) {
        lines.push_back(Set(SaveKey::Fill(SaveKey::kFloorLevel, {id, row->Factory}), kFloorLevel));
        // The remainder spreads the cards over 1 to 20: floor 19 gets card 20, floor 20 gets card
        // 1.
        lines.push_back(Set(SaveKey::Fill(SaveKey::kFloorCard, {id, row->Factory}), 1 + id % 20));
        lines.push_back(Set(SaveKey::Fill(SaveKey::kFloorPrestige, {id, row->Factory}), 1));
        // Ids divisible by ten write the nests, so a factory with ten consecutive floors gets its
        // cards 1 to 4 once.
        if (id % 10 == 0)
            for (int nest = 0; nest < kNests; ++nest)
                lines.push_back(Set(SaveKey::Fill(SaveKey::kNestCard, {row->Factory, nest}), 1 + nest));
    }
    // An empty table has no last row to read, so the world and factory keys are then left out.
    if (!RefWorld::cacheMap.empty()) {
        const RefWorld& last = *RefWorld::cacheMap.At(RefWorld::cacheMap.size() - 1).second;
        lines.push_back(Set(SaveKey::kCurrentWorld, last.Index));
        lines.push_back(Set(SaveKey::kCurrentFactory, last.EndFactory));
    }
    return lines;
}

// A player uses the next boost from the backpack when one runs out, taps the flying reward once
// and waits for the advert and its reward (tapping again meanwhile only shows "AD not ready").
void LateGame::RenewRewards() {
    BoostMgr& boosts = BoostMgr::Instance();
    for (const auto& info : boosts.infoList) {
        BoostTimer* timer = boosts.GetTimer(info->refBoost->BoostType);
        if (timer && !timer->inUse && info->BoostBackpack() > 0) info->Use(1);
    }
    FactoryMgr& mgr = FactoryMgr::Instance();
    AdManager& ads = AdManager::Instance();
    // A callback still set means an earlier advert has not paid out yet, so no other is asked for.
    if (ads.rewardDoneCallBack || !ads.IsRewardADReady()) return;
    // What the console's "fly auto" and "fly boost" do, without parsing a line each time.
    if (!mgr.AutoCollect) ads.TryShowRewardAD("fly", [] { Send::SendMsg(SendType::OpenAutoCollect); });
    else if (!mgr.BoostOpen) ads.TryShowRewardAD("fly", [] { Send::SendMsg(SendType::OpenBoost); });
}

std::string LateGame::Missing() const {
    if (Get("state").find("Game") == std::string::npos) return "the game is not in play: " + Get("state");
    const FactoryMgr& mgr = FactoryMgr::Instance();
    if (mgr.CurWorldID() != mgr.maxWorldID) return "not in the last world";
    if (!mgr.AutoCollect) return "no auto-collect";
    if (!mgr.BoostOpen) return "no speed boost";
    // The leading zero lets an empty answer parse as 0, where std::stod would throw, and leaves a
    // number unchanged: "2.5" becomes "02.5".
    if (std::stod("0" + Get("boost.totalmul")) <= 1) return "no boost runs";
    if (Get("ceo.hired") == "0") return "no CEO hired";
    if (Get("tips").empty() || Get("tips") == "(none)") return "no tip on show";
    if (Get("mission.0.type").empty()) return "no mission";
    if (Get("view.goods") == "0") return "no goods in flight";
    return {};
}

// Checks before the first step, so a complete game plays no frames. After 3,600 frames it gives up
// and returns the last reason, so callers must test for a non-empty result.
std::string LateGame::Settle() {
    constexpr int kMaxFrames = 60 * 60;
    std::string missing = Missing();
    for (int i = 0; i < kMaxFrames && !missing.empty(); ++i) {
        RenewRewards();
        Step();
        missing = Missing();
    }
    return missing;
}

void LateGame::Run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) console_.Execute(line);
}
