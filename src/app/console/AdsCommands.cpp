/*
 * Adds the console's "ads" command and "ads" readings. The command steers the simulated network
 * that belongs to the host's platform, while the readings ask the AdManager singleton, so a script
 * can change how the network behaves and then read what the game makes of it. Bad command input is
 * answered with a text starting with "error:", and an unknown reading with no value.
 */
#include "app/console/AdsCommands.h"

#include <optional>
#include <string>

#include "ads/AdManager.h"
#include "ads/AdsHandler.h"
#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "frame/save/TimeMgr.h"
#include "platform/headless/SimulatedAdNetwork.h"

namespace {

using Args = Console::Args;

constexpr const char* kNoAdvertShowing = "error: no advert is showing";

// Steers the simulated advert network the way a flaky or a patient network would behave.
std::string Ads(engine::SimulatedAdNetwork& network, const Args& args) {
    // Only the two-word form carries a number. "ads fill 0.25" sets the rate to 0.25, both 0 and 1
    // are accepted, and text that is no number gets the usage line.
    if (args.size() == 2 && args[0] == "fill") {
        auto rate = ConsoleFormat::ParseNumber(args[1]);
        if (!rate || *rate < 0 || *rate > 1) return "error: usage: ads fill RATE (0 to 1)";
        network.SetFillRate(*rate);
        return "ok";
    }
    if (args.size() != 1) return "error: usage: ads fill RATE|fail-next|close-early|complete";
    if (args[0] == "fail-next") {
        network.FailNextShow();
        return "ok";
    }
    // These two act on an advert that is on screen; the network returns false when there is none,
    // and that becomes the error answer.
    if (args[0] == "close-early") return network.CloseEarly() ? "ok" : kNoAdvertShowing;
    if (args[0] == "complete") return network.Complete() ? "ok" : kNoAdvertShowing;
    return "error: usage: ads fill RATE|fail-next|close-early|complete";
}

std::optional<std::string> AdsQuery(const std::string& rest) {
    AdManager& ads = AdManager::Instance();
    if (rest == "rewardcount") return std::to_string(ads.RewardAdCount());
    if (rest == "intercount") return std::to_string(ads.InterstitialAdCount());
    if (rest == "ready") return ConsoleFormat::Bool(ads.IsRewardADReady());
    if (rest.starts_with("budget.")) {
        // The 7 is the length of "budget.", so "budget.Spin" asks for the placement "Spin". The
        // unlimited marker is turned into a word so that it can't be mistaken for a count.
        int left = ads.Budget().Left(rest.substr(7), TimeMgr::Instance().GetTimeStamp(true));
        return left == AdBudget::UNLIMITED ? std::string("unlimited") : std::to_string(left);
    }
    if (rest.starts_with("resting.")) return std::to_string(ads.RestSeconds(rest.substr(8)));
    return std::nullopt;
}

}  // namespace

void AdsCommands::Register(Console& console, GameHost& host) {
    // The command's lambda keeps this reference, so the host has to outlive every use of the
    // console.
    engine::SimulatedAdNetwork& network = host.Platform().adNetwork;
    console.AddCommand("ads", "fill RATE|fail-next|close-early|complete",
                       "steer the simulated advert network",
                       [&network](const Args& args) { return Ads(network, args); });
    console.AddQuery("ads", ".rewardcount|intercount|ready|budget.PLACEMENT|resting.PLACEMENT",
                     "advert counters, whether a rewarded advert is ready, a placement's adverts left today "
                     "and the seconds until it comes back from its rest",
                     AdsQuery);
}
