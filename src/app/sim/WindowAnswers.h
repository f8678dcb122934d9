#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/sim/AdvertPolicy.h"

class SimGame;

// What a player does with the windows that pop up: OK on a new floor or animal, sells a
// treasure chest, collects a gift (ten times for an advert when it may), takes a flying
// bonus or the offline reward for an advert when it may, says no to the rate prompt, and
// closes everything else with the back key.
class WindowAnswers {
public:
    explicit WindowAnswers(AdvertPolicy adverts) : adverts_(adverts) {}

    // Answers the open windows; false while one still covers the game (an advert playing,
    // a gift whose collect button is not shown yet).
    bool Answer(SimGame& game);
    // The offline window after time away.
    void Offline(SimGame& game);

private:
    // Answers one window; false when it must be waited for.
    bool One(SimGame& game, const std::string& window);
    // Notes when each open window was first seen; true when `window` has been on screen long
    // enough to have finished opening (a player taps what they have seen).
    bool Settled(const SimGame& game, const std::vector<std::string>& open, const std::string& window);
    bool Gift(SimGame& game);
    void FlyReward(SimGame& game);

    AdvertPolicy adverts_;
    std::map<std::string, double> seen_;  // open windows and when each was first seen
};
