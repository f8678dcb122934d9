#pragma once

#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/host/GameHost.h"

// The whole game booted headless on a late-game save, built the way a tester would build it at
// the debug console: the save written key by key (every world reached, every floor of every
// factory built with an animal and prestiged, research bought, the tutorial done), then, after
// a restart, the player's own actions: CEOs hired, every boost used (and used again from a
// stocked backpack as it runs out), auto-collect and the speed boost taken for adverts. Warm-up plays three
// minutes so the belts are full and the tips are up.
class LateGame {
public:
    LateGame();
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;

    void Step() { host_.Platform().Step(); }
    // Keeps the timed rewards running as a player watching adverts would.
    void RenewRewards();
    // The first thing a late game lacks, or empty when it is all there.
    std::string Missing() const;
    // Plays on (up to a minute) while a timed reward is between adverts; what is still missing.
    std::string Settle();
    std::string Get(const std::string& query) const { return console_.Get(query).value_or(""); }
    GameHost& Host() { return host_; }

private:
    void Run(const std::vector<std::string>& lines);
    std::vector<std::string> SaveLines() const;

    GameHost host_;
    Console console_;
};
