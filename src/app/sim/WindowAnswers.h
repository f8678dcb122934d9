#pragma once

#include <string>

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
    bool Gift(SimGame& game);
    void FlyReward(SimGame& game);

    AdvertPolicy adverts_;
};
