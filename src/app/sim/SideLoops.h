#pragma once

#include <set>
#include <string>

#include "app/sim/AdvertPolicy.h"

class SimGame;

// The loops beside the floors, one a second in turn so a second stays cheap: claims missions
// and achievements, hires and levels CEOs, buys research (a free level for an advert when it
// may), spends diamonds in the shop when a time warp or a boost brings the next purchase
// nearer, opens the tips on show (gifts, chests, hints), goes through the portal, and
// prestiges a floor at the top level when winning its income back takes less time than
// saving for the next purchase.
class SideLoops {
public:
    explicit SideLoops(AdvertPolicy adverts) : adverts_(adverts) {}
    // `wanted`: the cheapest purchase the bot is saving for; 0 when none.
    void Act(SimGame& game, int tick, int factory, double wanted);

private:
    void Claims(SimGame& game);
    void CEOs(SimGame& game);
    void Research(SimGame& game);
    void Shop(SimGame& game, double wanted);
    void Tips(SimGame& game);
    void Prestige(SimGame& game, int factory, double wanted);

    AdvertPolicy adverts_;
    std::set<std::string> maxed_;  // research rows and CEOs at their top level
};
