/*
 * Times whole frames of the booted headless game on a late-game save, and the boost update by
 * itself. LateGameHost boots once to get the tables and store, writes the save straight into the
 * store, restarts and warms up. The benchmarks then step it or call BoostMgr directly, and report
 * heap allocations per frame. The managers are singletons, so the host object has to be alive
 * while they are used.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "HeapCounter.h"

#include "ads/AdManager.h"
#include "ads/AdsHandler.h"
#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "frame/BattleMgr.h"
#include "platform/store/ISettingsStore.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "progression/BoostMgr.h"
#include "refdata/RefFloor.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefWorld.h"


namespace {

constexpr double kBootSeconds = 3;
constexpr int kWarmUpFrames = 3600;  // a minute: every per-second and per-minute step has run
// A little over three years in seconds, so no boost can run out during a measurement.
constexpr std::int64_t kBoostSeconds = 100'000'000;

AppOptions Options() {
    AppOptions o;
    o.mode = "console";
    o.memoryStore = true;
    o.seed = 1;
    return o;
}

// The save of a late game: the last world, every floor at the top level with an animal and
// prestiged once, research bought, and every boost type running for years.
void WriteLateGame(engine::ISettingsStore& store, std::int64_t now) {
    for (const auto& [id, row] : RefFloor::cacheMap) {
        // Builds "_floor_factory" in place, for example "_12_2" for floor 12 of factory 2.
        std::string suffix = std::to_string(id);
        suffix.insert(suffix.begin(), '_');
        suffix += '_';
        suffix += std::to_string(row->Factory);
        store.SetInt("FLOOR_LEVEL" + suffix, 25);
        store.SetInt("FLOOR_CARD_ID" + suffix, 1 + id % 20);
        store.SetInt("FLOOR_PRESTIGE_LEVEL" + suffix, 1);
    }
    if (!RefWorld::cacheMap.empty()) {
        // The last row in the map's order serves as the furthest world, and its last factory
        // becomes the current one. The check above guards the size() - 1 index against an empty
        // table.
        const RefWorld& last = *RefWorld::cacheMap.At(RefWorld::cacheMap.size() - 1).second;
        store.SetInt("CUR_WORLD_ID_KEY", last.Index);
        store.SetInt("CURRENT_FACTORY_ID_KEY", last.EndFactory);
    }
    for (const auto& [index, row] : RefUpgrade::cacheMap) store.SetInt(std::to_string(index) + "_UpgradeLv", 3);
    for (BoostType type : EnumNameTable<BoostType>::values) {
        // The end time is stored as an absolute second, now plus the duration, and the last time
        // as now. Both are written as text, and now has to come from the game's own wall clock to
        // agree with it.
        store.SetString("BoostTotalTime_" + EnumKey(type), std::to_string(now + kBoostSeconds));
        store.SetString("BoostLastTime_" + EnumKey(type), std::to_string(now));
    }
    store.SetString("Gold", "1000000000000");
}

// The whole game booted headless on that save, with the test advert network loading adverts.
class LateGameHost {
public:
    LateGameHost() : host_(Options()) {
        engine::HeadlessPlatform& p = host_.Platform();
        host_.Boot();
        // The first boot comes before the save because WriteLateGame walks the reference tables;
        // with empty tables it would write no floors. The restart then makes the game begin from
        // the written values.
        host_.Advance(kBootSeconds);
        WriteLateGame(*p.store, p.wallClock.NowSeconds());
        host_.Restart();
        host_.Advance(kBootSeconds);
        // Done in the constructor, so first-time work falls outside both the timing and the
        // allocation count.
        for (int i = 0; i < kWarmUpFrames; ++i) p.Step();
    }
    LateGameHost(const LateGameHost&) = delete;
    LateGameHost& operator=(const LateGameHost&) = delete;

    void Step() { host_.Platform().Step(); }
    bool Playing() const { return BattleMgr::Instance().state == BattleState::Game; }

private:
    GameHost host_;
};

void BM_ModelFrame(benchmark::State& state) {
    // The library may call this function several times while it looks for an iteration count, and
    // each call boots a fresh game outside the timed loop.
    LateGameHost game;
    if (!game.Playing()) state.SkipWithError("the game did not reach play");
    // A multiplier of 1 means no boost adds anything, so the frame would lack the load it is meant
    // to measure.
    if (BoostMgr::Instance().GetTotalMul() <= 1) state.SkipWithError("no boost runs");
    std::int64_t before = HeapCounter::Allocations();
    for (auto _ : state) game.Step();
    double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(HeapCounter::Allocations() - before) / frames;
    state.counters["total_mul"] = BoostMgr::Instance().GetTotalMul();
    state.counters["ad_ready"] = AdManager::Instance().IsRewardADReady() ? 1 : 0;
}
BENCHMARK(BM_ModelFrame)->Unit(benchmark::kMicrosecond);

// The boosts' share of that frame: nine running timers and the offer clock.
void BM_BoostUpdate(benchmark::State& state) {
    // Not used by name below, but it sets up the boosts that the singleton updates. It must come
    // before the loop and last beyond it.
    LateGameHost game;
    BoostMgr& boosts = BoostMgr::Instance();
    std::int64_t before = HeapCounter::Allocations();
    // No frame is stepped here, so the time is that of the boost update alone.
    for (auto _ : state) boosts.Update();
    state.counters["allocs_per_frame"] = static_cast<double>(HeapCounter::Allocations() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_BoostUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
