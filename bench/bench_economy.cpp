/*
 * Times one frame of the economy without a scene or a renderer, and reports an error if the frame
 * allocates. LateGame fills small reference tables, points the global engine services at its own
 * members, writes a save into the memory store, and only then initialises the managers. Frame
 * advances the clock before FactoryMgr updates. Tables, services and singletons are global, so the
 * destructor has to undo all of them.
 */
#include <benchmark/benchmark.h>

#include "HeapCounter.h"

#include <cstdint>
#include <memory>
#include <string>

#include "economy/BonusChannels.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "frame/save/SaveKey.h"
#include "frame/core/SingletonRegistry.h"
#include "platform/core/FrameClock.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/core/Services.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/SimulatedWallClock.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefMap.h"
#include "refdata/tables/RefProduct.h"
#include "refdata/tables/RefWorld.h"

namespace {

constexpr int kWorlds = 4;
constexpr int kFactoriesPerWorld = 3;
constexpr float kFrame = 1.0f / 60;

// Ids run on from one factory to the next. World 103, the last, spans factories 10 to 12, and
// factory 12 holds floors (12 - 1) * 10 + 1 = 111 to 120.
void AddRows() {
    for (int w = 0; w < kWorlds; ++w) {
        auto world = std::make_unique<RefWorld>();
        world->Index = 100 + w;
        world->StartFactory = w * kFactoriesPerWorld + 1;
        world->EndFactory = (w + 1) * kFactoriesPerWorld;
        RefWorld::cacheMap.InsertOrAssign(100 + w, std::move(world));
    }
    for (int f = 1; f <= kWorlds * kFactoriesPerWorld; ++f) {
        auto map = std::make_unique<RefMap>();
        map->Index = f;
        map->FactoryType = FactoryType::Chicken;
        RefMap::cacheMap.InsertOrAssign(f, std::move(map));
        for (int i = 1; i <= 10; ++i) {
            auto floor = std::make_unique<RefFloor>();
            int floorID = (f - 1) * 10 + i;
            floor->FloorID = floorID;
            floor->Factory = f;
            floor->GrindRate = 1;
            floor->FactoryType = FactoryType::Chicken;
            floor->ProductType = ProductType::Egg;
            RefFloor::cacheMap.InsertOrAssign(floorID, std::move(floor));
        }
    }
    for (int lv = 1; lv <= 25; ++lv) {
        auto product = std::make_unique<RefProduct>();
        product->Lv = lv;
        // Speed rises evenly from 0.8 at level 1 to 0.8 + 0.05 * 24 = 2.0 at level 25, the level
        // the save gives each floor.
        product->Speed = 0.8f + 0.05f * static_cast<float>(lv - 1);
        RefProduct::cacheMap.InsertOrAssign(lv, std::move(product));
    }
}

// The last world is current; every floor of every factory is at the top level with an
// animal, prestiged once, conveyor research bought; the speed boost and a x2 boost run.
class LateGame {
public:
    LateGame() {
        // The services keep plain pointers to this object's members, so they must be set before
        // the managers start and cleared before the members are destroyed.
        auto& s = engine::Services::Get();
        s.clock = &clock;
        s.wallClock = &wall;
        s.store = &store;
        s.analytics = &analytics;
        AddRows();
        for (const auto& [id, row] : RefFloor::cacheMap) {
            store.SetInt(SaveKey::Fill(SaveKey::kFloorLevel, {id, row->Factory}), 25);
            // Cards run from 1 to 30: floor 29 gets card 30, floor 30 gets card 1.
            store.SetInt(SaveKey::Fill(SaveKey::kFloorCard, {id, row->Factory}), 1 + id % 30);
            store.SetInt(SaveKey::Fill(SaveKey::kFloorPrestige, {id, row->Factory}), 1);
        }
        // These are the last rows AddRows made: world 103 and factory 12.
        store.SetInt(SaveKey::kCurrentWorld, 100 + kWorlds - 1);
        store.SetInt(SaveKey::kCurrentFactory, kWorlds * kFactoriesPerWorld);
        // Conveyor speed is the one upgrade with a bonus. The other profit types answer 0.
        BonusChannels::SetUpgradeProfit(
            [](ProfitType t) { return t == ProfitType::ConveyorSpeed ? 1.0f : 0.0f; });
        BonusChannels::SetTotalMul([] { return 2.0f; });
        OfflineMgr::Instance().Init();
        FactoryMgr::Instance().Init();
        FactoryMgr::Instance().BoostOpen = true;
    }
    ~LateGame() {
        // The singletons go first, while the services and tables they were started with still
        // exist. The services are emptied last, just before the members they point to are
        // destroyed.
        SingletonRegistry::ResetAll();
        BonusChannels::SetUpgradeProfit(nullptr);
        BonusChannels::SetTotalMul(nullptr);
        RefFloor::cacheMap.Clear();
        RefWorld::cacheMap.Clear();
        RefMap::cacheMap.Clear();
        RefProduct::cacheMap.Clear();
        engine::Services::Get() = engine::Services{};
    }
    // One frame of the economy; the speed boost is kept running past its five minutes.
    void Frame() {
        clock.BeginFrame(kFrame);
        FactoryMgr::Instance().Update();
        FactoryMgr::Instance().boostTime = 0;
    }

    engine::FrameClock clock;
    engine::SimulatedWallClock wall{1'700'000'000'000};
    engine::MemorySettingsStore store;
    engine::RecordingAnalytics analytics;
};

void BM_LateGameEconomyFrame(benchmark::State& state) {
    LateGame game;
    for (int i = 0; i < 600; ++i) game.Frame();  // ten seconds: the pools reach their size
    std::int64_t start = HeapCounter::Allocations();
    for (auto _ : state) game.Frame();
    // Read straight after the loop, because adding the counters below may allocate too.
    std::int64_t made = HeapCounter::Allocations() - start;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    // Sums the product lists of all factories, which shows how much stock the measured frame was
    // working with.
    std::size_t pooled = 0;
    for (const auto& [id, factory] : FactoryMgr::Instance().FactoryDic())
        pooled += factory->TotalProductList().size();
    state.counters["pooled products"] = static_cast<double>(pooled);
    // Tests the total and not the average: a single allocation in 100,000 frames would show as
    // 0.00001 per frame but still fails the run.
    if (made != 0) state.SkipWithError("the frame tick allocated on the heap");
}
BENCHMARK(BM_LateGameEconomyFrame);

}  // namespace
