#include <cstdint>

#include <benchmark/benchmark.h>

#include "HeapCounter.h"
#include "LateGame.h"

#include "progression/boosts/BoostMgr.h"

namespace {

// One whole frame of the headless game on a late-game save: every per-frame handler, the main
// tick with the model, the world view and the camera, windows, delayed calls, routines,
// adverts, tweens, physics and the store's commit. Held to no heap allocation once warm.
void BM_LateGameFrame(benchmark::State& state) {
    static LateGame game;
    // A repetition may begin while the speed boost waits for its next advert.
    if (std::string missing = game.Settle(); !missing.empty()) state.SkipWithError(missing.c_str());
    std::int64_t before = HeapCounter::Allocations();
    for (auto _ : state) {
        game.RenewRewards();
        game.Step();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(HeapCounter::Allocations() - before) / frames;
    state.counters["goods"] = std::stod("0" + game.Get("view.goods"));
    state.counters["colliders"] = static_cast<double>(game.Host().Platform().physics.ActiveCount());
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The boosts' share of that frame: nine running timers and the offer clock.
void BM_BoostUpdate(benchmark::State& state) {
    BoostMgr& boosts = BoostMgr::Instance();
    std::int64_t before = HeapCounter::Allocations();
    for (auto _ : state) boosts.Update();
    state.counters["allocs/frame"] =
        static_cast<double>(HeapCounter::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BoostUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
