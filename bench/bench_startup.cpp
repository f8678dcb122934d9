#include <benchmark/benchmark.h>

#include "BenchOptions.h"
#include "app/host/GameHost.h"
#include "app/cli/ResourceFolder.h"
#include "frame/launch/GameStateMgr.h"
#include "frame/core/SingletonRegistry.h"
#include "platform/core/Services.h"
#include "platform/scene/Resources.h"
#include "refdata/tables/RefAchievement.h"
#include "refdata/tables/RefBoost.h"
#include "refdata/tables/RefCEO.h"
#include "refdata/tables/RefCEOSkill.h"
#include "refdata/tables/RefDataMgr.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefMap.h"
#include "refdata/tables/RefMission.h"
#include "refdata/tables/RefProduct.h"
#include "refdata/tables/RefShop.h"
#include "refdata/tables/RefSpin.h"
#include "refdata/tables/RefTipGift.h"
#include "refdata/tables/RefTipGuide.h"
#include "refdata/tables/RefTipNews.h"
#include "refdata/tables/RefUnits.h"
#include "refdata/tables/RefUpgrade.h"
#include "refdata/tables/RefWorld.h"

namespace {

constexpr int kMostFrames = 600;  // ten seconds of frames: start-up waits out two

// A fresh process's start-up on a new game, headless, until the `Main` state: platform,
// templates, the sixteen tables, every manager, the factory scene and the main windows,
// with the frames of the loading window's two seconds. Target: under 20 ms of CPU.
void BM_StartupToMain(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        auto host = std::make_unique<GameHost>(BenchOptions());
        host->Boot();
        frames = 0;
        while (GameStateMgr::Instance().curState != GameState::Main && frames < kMostFrames) {
            host->Platform().Step();
            ++frames;
        }
        state.PauseTiming();
        if (GameStateMgr::Instance().curState != GameState::Main) state.SkipWithError("no Main state");
        host.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToMain)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The sixteen tables of start-up read from disk and parsed, alone. Target: under 5 ms of CPU.
void BM_LoadTables(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SingletonRegistry::ResetAll();
        engine::Resources resources(ResourceFolder::Resolve(""));  // its own cache: every file is read
        engine::Services::Get().resources = &resources;
        state.ResumeTiming();
        RefDataMgr& tables = RefDataMgr::Instance();
        tables.LoadGeneric(RefFloor::cacheMap);
        tables.LoadGeneric(RefProduct::cacheMap);
        tables.LoadGeneric(RefUnits::cacheMap);
        tables.LoadGeneric(RefWorld::cacheMap);
        tables.LoadGeneric(RefMap::cacheMap);
        tables.LoadGeneric(RefCEO::cacheMap);
        tables.LoadGeneric(RefCEOSkill::cacheMap);
        tables.LoadGeneric(RefBoost::cacheMap);
        tables.LoadGeneric(RefShop::cacheMap);
        tables.LoadGeneric(RefMission::cacheMap);
        tables.LoadGeneric(RefSpin::cacheMap);
        tables.LoadGeneric(RefUpgrade::cacheMap);
        tables.LoadGeneric(RefAchievement::cacheMap);
        tables.LoadGeneric(RefTipGift::cacheMap);
        tables.LoadGeneric(RefTipGuide::cacheMap);
        tables.LoadGeneric(RefTipNews::cacheMap);
        state.PauseTiming();
        if (RefFloor::cacheMap.empty() || RefTipNews::cacheMap.empty())
            state.SkipWithError("a table did not load");
        engine::Services::Get().resources = nullptr;
        state.ResumeTiming();
    }
    state.counters["floor_rows"] = static_cast<double>(RefFloor::cacheMap.size());
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
