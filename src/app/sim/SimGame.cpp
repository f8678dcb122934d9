/*
 * Hosts one game in process, moves its clock, passes console lines to it and keeps two totals:
 * coin produced and cash from adverts. Play advances frames, and a bus message for each finished
 * product adds to the first total. Watch takes a snapshot before an advert starts; later Play
 * calls notice that the advert is gone, wait for the reward and book the difference. An advert's
 * cash is therefore counted only if Play goes on being called after it.
 */
#include "app/sim/SimGame.h"

#include <algorithm>
#include <cstdlib>

#include "ads/AdBudget.h"
#include "app/console/GameCommands.h"
#include "app/console/ConsoleFormat.h"
#include "economy/BonusChannels.h"
#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

AppOptions HostOptions(const SimOptions& o) {
    AppOptions a;
    a.mode = "simulate";
    a.seed = o.seed;
    a.resources = o.resources;
    a.savePath = o.save;
    a.memoryStore = o.save.empty();
    return a;
}

std::size_t CountObjects(const engine::GameObject& o) {
    std::size_t n = 1;
    for (const engine::GameObject* child : o.Children()) n += CountObjects(*child);
    return n;
}

// An advert's reward has come this long after it stopped showing.
constexpr double kRewardWaitSeconds = 2;

// Factories a game has at most (twelve in the shipped tables); a missing one reads as 0.
constexpr int kMostFactories = 40;

}  // namespace

SimGame::SimGame(const SimOptions& options)
    : host_(std::make_unique<GameHost>(HostOptions(options))), fps_(options.fps) {
    RegisterGameCommands(console_, *host_);
    host_->Platform().adNetwork.SetRewardedSeconds(kAdvertSeconds);
    // A run starts at midnight, so its first day is one day of the advert budget whatever
    // the hour it is run at.
    constexpr std::int64_t kDayMillis = AdBudget::DAY_SECONDS * 1000;
    std::int64_t now = host_->Platform().wallClock.NowMillis();
    // Moves on to the next whole day of the wall clock: ten hours into a day it adds fourteen, and
    // exactly on the boundary it adds a full day. It comes before Boot so that start-up already
    // runs on the moved clock.
    host_->Platform().wallClock.Move(kDayMillis - now % kDayMillis);
    startMillis_ = host_->Platform().wallClock.NowMillis();
    host_->Boot();
    subscriptions_.Add(SendType::ProductMoveComplete, this, &SimGame::OnProductMoveComplete);
}

SimGame::~SimGame() = default;

// Stays true after the advert has left the screen, until BookAdvert clears the pending entry. A
// caller that holds the bot back meanwhile keeps its spending out of the wealth difference.
bool SimGame::Watching() const { return Showing() || pending_.has_value(); }

bool SimGame::Showing() const { return host_->Platform().adNetwork.Showing().has_value(); }

std::string SimGame::Do(const std::string& line) {
    auto out = console_.Execute(line);
    std::string answer = out.empty() ? std::string() : out.front();
    if (trace_.is_open()) trace_ << Now() << "\t" << line << "\t" << answer << "\n";
    return answer;
}

std::string SimGame::Watch(const std::string& line) {
    // The snapshot is taken before the line runs, because a tap can play frames itself. A refused
    // line leaves an earlier pending advert as it was.
    Pending start{Now(), Wealth(), produced_, Num("ads.rewardcount")};
    std::string answer = Do(line);
    if (answer == "ok") pending_ = start;
    return answer;
}

double SimGame::Num(const std::string& query) const {
    auto text = console_.Get(query);
    if (!text) return 0;
    return ConsoleFormat::ParseNumber(*text).value_or(0);
}

void SimGame::Play(double seconds) {
    host_->Advance(seconds, fps_);
    if (pending_ && !Showing()) BookAdvert();
}

// The reward comes a moment after the advert ends; an advert that never showed or closed
// early pays nothing.
void SimGame::BookAdvert() {
    // The first call after the advert is gone stamps the time. With Play(1) each step, booking
    // falls two steps later.
    if (pending_->ended < 0) pending_->ended = Now();
    if (Now() - pending_->ended < kRewardWaitSeconds) return;
    // If wealth went from 1000 to 1600 while the floors made 150, the advert is booked at 450. A
    // fall in wealth books 0.
    if (Num("ads.rewardcount") > pending_->rewards)
        advertCash_ += std::max(0.0, Wealth() - pending_->wealth - (produced_ - pending_->produced));
    pending_.reset();
}

void SimGame::Away(double seconds) {
    // Focus goes before the clock jumps and returns after it, so the game meets the whole jump as
    // time in the background.
    host_->Platform().lifecycle.NotifyFocus(false);
    host_->Platform().wallClock.Move(static_cast<std::int64_t>(seconds * 1000));
    host_->Platform().lifecycle.NotifyFocus(true);
}

double SimGame::Wealth() const {
    double wealth = Num("gold");
    for (int id = 1; id <= kMostFactories; ++id) {
        auto coin = Get("factory." + std::to_string(id) + ".coin");
        // The first id without a coin reading ends the sum, so factory ids have to run on without
        // holes.
        if (!coin) break;
        wealth += ConsoleFormat::ParseNumber(*coin).value_or(0);
    }
    return wealth;
}

void SimGame::OnProductMoveComplete(const MsgArgs& objs) {
    const ProductInfo* product = objs.Get<ProductInfo*>(2);
    // The multiplier is read as the product arrives, so a boost that starts later does not change
    // coin already counted.
    if (product && product->FloorInfo) produced_ += product->FloorInfo->gain * BonusChannels::GetTotalMul();
}

std::size_t SimGame::SceneObjects() const {
    std::size_t n = 0;
    if (const engine::Scene* scene = engine::Services::Get().scene)
        for (const auto& root : scene->Roots()) n += CountObjects(*root);
    return n;
}

double SimGame::Now() const {
    return static_cast<double>(host_->Platform().wallClock.NowMillis() - startMillis_) / 1000;
}

void SimGame::TraceTo(const std::string& path) { trace_.open(path); }
