#pragma once

#include <set>

#include "app/sim/AdvertPolicy.h"
#include "app/sim/SideLoops.h"
#include "app/sim/WindowAnswers.h"

class SimGame;

// Each second takes what pays best, as an eager player would: answers the windows, collects,
// builds floors, puts the best free animal on the empty floor that gains most and merges the
// rest, upgrades the floor with the best income gain per cash, moves on to the next factory
// and world when it can, and runs the side loops (CEOs, research, shop, tips, prestige).
// With adverts it also skips countdowns, takes the flying bonus and spins the wheel when the
// advert budget allows and the reward pays.
class GreedyPlayer {
public:
    explicit GreedyPlayer(bool adverts = true);
    void Act(SimGame& game);
    // Coming back from time away: the offline reward.
    void Return(SimGame& game);

private:
    bool Travel(SimGame& game, int factory);
    void Floors(SimGame& game, int factory);
    void Upgrades(SimGame& game, int factory);
    void Staff(SimGame& game, int factory);
    void Merge(SimGame& game, int factory);
    void Adverts(SimGame& game, int factory);
    // Notes a price it could not pay yet; the cheapest one tells how long it must wait.
    void Want(double cost);

    AdvertPolicy adverts_;
    WindowAnswers windows_;
    SideLoops side_;
    int tick_ = 0;
    int home_ = 1;           // the newest factory being built
    double wanted_ = 0;      // cheapest purchase this second that it could not pay; 0: none
    std::set<int> noMerge_;  // factories whose animals do not merge
};
