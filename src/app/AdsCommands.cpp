/*
 * Adds console commands that steer the simulated advert network and answer the offline-earnings
 * offer. One AdsConsole object, shared by both commands, listens for the OfflineTimeGain message
 * and remembers the reward until the player takes or closes the offer. Taking it with diamonds
 * pays at once, while taking it with an advert pays from the advert's callback. The query part
 * only reads counters and readiness from AdManager.
 */
#include "app/AdsCommands.h"

#include <memory>

#include "ads/AdManager.h"
#include "ads/AdsHandler.h"
#include "app/Console.h"
#include "app/ConsoleFormat.h"
#include "app/GameHost.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "frame/MessageTip.h"
#include "frame/Send.h"
#include "platform/core/Vec3.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "refdata/EconomyEnums.h"

namespace {

using Args = Console::Args;

constexpr double kOfflineDiamondCost = 50;
constexpr const char* kNotMuchDiamonds = "Not much diamonds";
constexpr const char* kNoOfflineWindow = "error: the offline window is not open";
constexpr const char* kNoAdvertShowing = "error: no advert is showing";

// The console's hold on the advert network, and the offline window's offer while the window is not built:
// it opens when the time away is long enough and pays what the window's buttons pay.
class AdsConsole {
  public:
    // Registration sits in a boot hook because a restart drops the singletons and their listeners
    // with them. The hook captures this object, so the host must not boot again after the object
    // is gone.
    explicit AdsConsole(GameHost& host) : network(host.Platform().adNetwork) {
        // Every boot, ahead of the start-up that offers the reward.
        host.OnBoot([this] {
            Send::RegisterMsg(SendType::OfflineTimeGain, this,
                              [this](const MsgArgs&) { OnOfflineTimeGain(); });
        });
    }
    ~AdsConsole() {
        // The handler captures this object and must not outlive it. Exists is asked first because
        // the singletons may already have been reset.
        if (Send::Exists()) Send::UnregisterMsg(SendType::OfflineTimeGain, this);
    }
    AdsConsole(const AdsConsole&) = delete;
    AdsConsole& operator=(const AdsConsole&) = delete;

    std::string Ads(const Args& args);
    std::string Offline(const Args& args);

  private:
    void OnOfflineTimeGain();
    void Collect(double mul);

    engine::SimulatedAdNetwork& network;
    bool offerOpen_ = false;
    double reward_ = 0;
};

std::string AdsConsole::Ads(const Args& args) {
    // The only form with two arguments, so it is tested before the single-argument check. A rate
    // of 0.25 is accepted, 1.5 gives the usage text, and both ends of the range are allowed.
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
    if (args[0] == "close-early") return network.CloseEarly() ? "ok" : kNoAdvertShowing;
    if (args[0] == "complete") return network.Complete() ? "ok" : kNoAdvertShowing;
    return "error: usage: ads fill RATE|fail-next|close-early|complete";
}

void AdsConsole::OnOfflineTimeGain() {
    std::int64_t t = OfflineMgr::Instance().LastOffTime();
    // Time away equal to the threshold is enough to open the offer.
    if (t < OfflineMgr::Instance().showWindowTime) return;
    // At an income of 2 per second, 600 seconds away gives a base reward of 1200. Collect
    // multiplies this later, and a new offer replaces one not yet taken.
    double reward = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(t);
    if (reward <= 0) return;
    reward_ = reward;
    offerOpen_ = true;
}

void AdsConsole::Collect(double mul) {
    // Closed before paying, so the same reward cannot be collected twice.
    offerOpen_ = false;
    CurrencyMgr::Instance().AddCoin(reward_ * mul);
    Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, engine::Vec3{}, 20);
}

std::string AdsConsole::Offline(const Args& args) {
    if (args.size() != 1 || (args[0] != "ad" && args[0] != "diamond" && args[0] != "close"))
        return "error: usage: offline ad|diamond|close";
    // Arguments are checked first, so a mistyped command gets the usage text even when no offer is
    // open.
    if (!offerOpen_) return kNoOfflineWindow;
    if (args[0] == "close") {
        offerOpen_ = false;
        return "ok";
    }
    if (args[0] == "diamond") {
        // Exactly 50 diamonds is enough. With fewer, nothing is taken and the offer stays open for
        // another answer.
        if (CurrencyMgr::Instance().Diamond() < kOfflineDiamondCost) {
            MessageTip::Show(kNotMuchDiamonds);
            return kNotMuchDiamonds;
        }
        CurrencyMgr::Instance().AddDiamond(-kOfflineDiamondCost);
        // Diamonds pay triple and an advert double: a base of 1200 gives 3600 or 2400 coins.
        Collect(3);
        return "ok";
    }
    // The window stays open while the advert plays; the payout closes it.
    if (!AdManager::Instance().TryShowRewardAD("Offline", [this] {
            // Checked again when the reward arrives, because the offer may have been closed or
            // paid for with diamonds while the advert was playing.
            if (offerOpen_) Collect(2);
        }))
        return AdManager::AD_NOT_READY_TIP;
    return "ok";
}

std::optional<std::string> AdsQuery(const std::string& rest) {
    AdManager& ads = AdManager::Instance();
    if (rest == "rewardcount") return std::to_string(ads.RewardAdCount());
    if (rest == "intercount") return std::to_string(ads.InterstitialAdCount());
    if (rest == "ready") return ConsoleFormat::Bool(ads.IsRewardADReady());
    return std::nullopt;
}

}  // namespace

void AdsCommands::Register(Console& console, GameHost& host) {
    // Both lambdas hold the shared pointer, so the state lives as long as either command does.
    auto state = std::make_shared<AdsConsole>(host);
    console.AddCommand("ads", "fill RATE|fail-next|close-early|complete",
                       "steer the simulated advert network",
                       [state](const Args& args) { return state->Ads(args); });
    console.AddCommand("offline", "ad|diamond|close", "answer the offline-earnings offer",
                       [state](const Args& args) { return state->Offline(args); });
    console.AddQuery("ads", ".rewardcount|intercount|ready",
                     "advert counters and whether a rewarded advert is ready", AdsQuery);
}
