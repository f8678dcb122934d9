#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "HeapCounter.h"

#include "BenchOptions.h"
#include "app/host/GameHost.h"
#include "economy/FactoryMgr.h"
#include "platform/store/ISettingsStore.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"

namespace {

constexpr int kWarmUpFrames = 1800;  // half a minute: belts full, goods rolling, labels cycling

// The first factory with all ten floors built, each with an animal, under the speed boost.
class BusyFactory {
public:
    BusyFactory() : host_(BenchOptions()) {
        engine::HeadlessPlatform& p = host_.Platform();
        host_.Boot();
        host_.Advance(3);
        for (int floor = 1; floor <= 10; ++floor) {
            std::string key = "_" + std::to_string(floor) + "_1";
            p.store->SetInt("FLOOR_LEVEL" + key, 20);
            p.store->SetInt("FLOOR_CARD_ID" + key, floor);
        }
        host_.Restart();
        host_.Advance(3);
        Boost();
        for (int i = 0; i < kWarmUpFrames; ++i) Step();
    }
    void Step() {
        Boost();
        host_.Platform().Step();
    }
    std::size_t GoodsInFlight() const {
        FactoryView* view = FactoryViewMgr::Instance().CurrentView();
        return view ? view->finishList.size() : 0;
    }

private:
    static void Boost() {
        FactoryMgr& mgr = FactoryMgr::Instance();
        mgr.BoostOpen = true;
        mgr.boostTime = FactoryMgr::MAX_BOOST_TIME;
    }
    GameHost host_;
};

// One whole frame of the game (model, view, physics) with the factory busy; the view and the
// physics step are most of it, and the heap is not touched once warm.
void BM_BusyFactoryFrame(benchmark::State& state) {
    static BusyFactory game;
    std::int64_t before = HeapCounter::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        game.Step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(HeapCounter::Allocations() - before) / static_cast<double>(frames);
    state.counters["goods_in_flight"] = static_cast<double>(game.GoodsInFlight());
}
BENCHMARK(BM_BusyFactoryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
