#pragma once

class SimGame;

// Each second takes what pays best, as an eager player would: collects, builds and skips
// floors, upgrades the floor with the best income gain per cash, merges equal animals and
// puts the best ones on floors, hires and levels CEOs, buys research, claims missions and
// achievements, takes the flying bonus, watches every rewarded advert it is offered and
// moves on to the next factory and world when it can.
class GreedyPlayer {
public:
    void Act(SimGame& game);
    // Coming back from time away: the offline reward, doubled by an advert.
    void Return(SimGame& game);

private:
    bool Travel(SimGame& game, int factory);
    void Floors(SimGame& game, int factory);
    void Upgrades(SimGame& game, int factory);
    void Animals(SimGame& game, int factory);
    void Extras(SimGame& game);
    void Adverts(SimGame& game, int factory);
    // Notes a price it could not pay yet; the cheapest one tells how long it must wait.
    void Want(double cost);

    int tick_ = 0;
    int home_ = 1;  // the newest factory being built
    double wanted_ = 0;  // cheapest purchase this second that it could not pay; 0: none
};
