#include "app/sim/AdvertPolicy.h"

#include <string>

#include "app/sim/SimGame.h"

bool AdvertPolicy::May(const SimGame& game, const char* placement) const {
    if (!watches_ || game.Text("ads.ready") != "true") return false;
    // A budget that is resting shows when the placement comes back; no budget, no rest.
    auto resting = game.Get(std::string("ads.resting.") + placement);
    return !resting || *resting == "false" || *resting == "0" || resting->empty();
}

bool AdvertPolicy::Pays(const SimGame& game, double cash) {
    double income = game.Num("income");
    return income > 0 && cash >= income * SimGame::kAdvertSeconds;
}
