#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/Routine.h"

// The work Launch runs at start-up and every frame that belongs to higher layers (tables,
// economy, progression, world view). The game's composition root fills it, in the order of
// the start-up list, in one place.
struct LaunchSteps {
    using Step = std::function<void()>;

    // The table-loading routine (started and awaited before InitLogic).
    std::function<Routine()> loadTables;
    // InitLogic, in order; each entry names the manager it initialises.
    std::vector<std::pair<std::string, Step>> initLogic;
    // InitView, in order (factory views, then the camera).
    std::vector<Step> initView;
    // Per-frame work while the battle state is Game (factories, boosts, tips).
    std::vector<Step> gameTick;
    // UpdateView, in order (factory views, then the camera).
    std::vector<Step> viewTick;
    // What entering the battle does before the economy runs (offline reward, tutorial).
    Step startBattle;
    // Offline earnings' pause hook: true when the app goes away.
    std::function<void(bool)> onPause;
};
