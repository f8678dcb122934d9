#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/console/Console.h"
#include "app/host/GameHost.h"
#include "app/sim/SimOptions.h"
#include "frame/core/BusSubscriptions.h"
#include "frame/core/MsgArgs.h"

// One headless game driven the way the debug console drives it: the bots see only what
// `get` shows and act only through the console's player actions and taps. It also keeps the
// books a designer wants and a player never sees: the coin the floors really made and the
// cash that adverts paid.
class SimGame {
public:
    explicit SimGame(const SimOptions& options);
    ~SimGame();
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    // Runs one console line and returns its answer ("ok", a refusal text, "error: …").
    std::string Do(const std::string& line);
    // A line that shows a rewarded advert (a command or a tap); what the advert pays is
    // booked once it has paid. Its answer: "ok" when the advert started.
    std::string Watch(const std::string& line);
    std::optional<std::string> Get(const std::string& query) const { return console_.Get(query); }
    // A reading as a number; 0 when it is missing or not a number.
    double Num(const std::string& query) const;
    std::string Text(const std::string& query) const { return Get(query).value_or(""); }

    // Plays `seconds` of frames at the chosen rate.
    void Play(double seconds);
    // The app goes to the background for `seconds` and comes back: no frames run, the wall
    // clock moves, and the return is paid as on a phone.
    void Away(double seconds);
    // Seconds since the run started, by the game's own clock: a drag or a tap plays frames too.
    double Now() const;
    // A rewarded advert covers the screen: the player can only watch it to its end and wait
    // for its reward.
    bool Watching() const;

    // Coin paid into the factories by goods that reached the end of a belt, boosts included.
    double Produced() const { return produced_; }
    // Cash and coin that rewarded adverts paid, net of what the floors made meanwhile.
    double AdvertCash() const { return advertCash_; }
    // Live objects in the scene, windows and pooled views included.
    std::size_t SceneObjects() const;

    // Every line the bot plays from now on goes to `path` with its answer and the time.
    void TraceTo(const std::string& path);

    // A rewarded advert of a real network runs about this long.
    static constexpr float kAdvertSeconds = 30;

private:
    bool Showing() const;
    void OnProductMoveComplete(const MsgArgs& objs);
    // Cash on hand and coin in the factories: what an advert's reward lands in.
    double Wealth() const;
    void BookAdvert();

    std::unique_ptr<GameHost> host_;
    Console console_;
    double fps_;
    std::int64_t startMillis_ = 0;
    double produced_ = 0;
    double advertCash_ = 0;
    // An advert watched and not yet paid: wealth, production and rewards when it started.
    struct Pending {
        double started, wealth, produced, rewards;
        double ended = -1;  // when the advert stopped showing
    };
    std::optional<Pending> pending_;
    std::ofstream trace_;
    BusSubscriptions subscriptions_;  // last: it unregisters before the game goes
};
