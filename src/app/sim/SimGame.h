#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Console.h"
#include "app/GameHost.h"
#include "app/sim/SimOptions.h"

// One headless game driven the way the debug console drives it: the bots see only what
// `get` shows and act only through the console's player actions and taps.
class SimGame {
public:
    explicit SimGame(const SimOptions& options);

    // Runs one console line and returns its answer ("ok", a refusal text, "error: …").
    std::string Do(const std::string& line);
    std::optional<std::string> Get(const std::string& query) const { return console_.Get(query); }
    // A reading as a number; 0 when it is missing or not a number.
    double Num(const std::string& query) const;
    std::string Text(const std::string& query) const { return Get(query).value_or(""); }

    // Plays `seconds` of frames at the chosen rate.
    void Play(double seconds);
    // The app goes to the background for `seconds` and comes back: no frames run, the wall
    // clock moves, and the return is paid as on a phone.
    void Away(double seconds);
    double Now() const { return now_; }
    // A rewarded advert covers the screen: the player can only watch it to its end.
    bool Watching() const;

    // A rewarded advert of a real network runs about this long.
    static constexpr float kAdvertSeconds = 30;

private:
    std::unique_ptr<GameHost> host_;
    Console console_;
    double fps_;
    double now_ = 0;
};
