#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "HeapCounter.h"
#include <unistd.h>

#include "frame/LocalSave.h"
#include "frame/Send.h"
#include "frame/SingletonRegistry.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/core/Services.h"
#include "platform/store/SqliteSettingsStore.h"


namespace {

// Reports the allocations made while the benchmark loop ran, per iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(HeapCounter::Allocations()) {}
    ~AllocationCounter() {
        state_.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(HeapCounter::Allocations() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    std::int64_t start_;
};

struct Listener {
    double sum = 0;
    void OnEmpty(const MsgArgs& objs) { sum += static_cast<double>(objs.Count()); }
    void OnNumbers(const MsgArgs& objs) {
        sum += objs.Get<double>(0) + objs.Get<int>(1) + static_cast<double>(objs.Get<std::int64_t>(2));
    }
};

constexpr int kHandlers = 4;

void RegisterListeners(Listener (&listeners)[kHandlers], SendType type, void (Listener::*method)(const MsgArgs&)) {
    SingletonRegistry::ResetAll();
    for (auto& listener : listeners) Send::RegisterMsg(type, &listener, method);
}

void BM_PostEmptyToFourHandlers(benchmark::State& state) {
    Listener listeners[kHandlers];
    RegisterListeners(listeners, SendType::FloorUnlock, &Listener::OnEmpty);
    Send::SendMsg(SendType::FloorUnlock);
    {
        AllocationCounter counter(state);
        for (auto _ : state) Send::SendMsg(SendType::FloorUnlock);
    }
    benchmark::DoNotOptimize(listeners[0].sum);
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_PostEmptyToFourHandlers);

void BM_PostThreeNumbersToFourHandlers(benchmark::State& state) {
    Listener listeners[kHandlers];
    RegisterListeners(listeners, SendType::MissionValueAdd, &Listener::OnNumbers);
    double amount = 12.5;
    int factory = 3;
    std::int64_t seconds = 1'700'000'000;
    Send::SendMsg(SendType::MissionValueAdd, amount, factory, seconds);
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(amount);
            Send::SendMsg(SendType::MissionValueAdd, amount, factory, seconds);
        }
    }
    benchmark::DoNotOptimize(listeners[0].sum);
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_PostThreeNumbersToFourHandlers);

// A floor level write as the game makes it, into the in-memory store.
void BM_LocalSaveSetIntMemory(benchmark::State& state) {
    engine::MemorySettingsStore store;
    engine::Services::Get().store = &store;
    const std::string key = "FLOOR_LEVEL_12_2";
    int level = 0;
    LocalSave::SetInt(key, level);
    {
        AllocationCounter counter(state);
        for (auto _ : state) LocalSave::SetInt(key, ++level);
    }
    engine::Services::Get().store = nullptr;
}
BENCHMARK(BM_LocalSaveSetIntMemory);

// A cash write to the save file, committed as the end of a frame commits it.
void BM_LocalSaveSetStringSqliteFrame(benchmark::State& state) {
    auto path = std::filesystem::temp_directory_path() / ("bench_bus_" + std::to_string(::getpid()) + ".db");
    {
        engine::SqliteSettingsStore store(path.string());
        engine::Services::Get().store = &store;
        std::int64_t gold = 1'000'000;
        for (auto _ : state) {
            LocalSave::SetString("Gold", std::to_string(++gold));
            store.CommitFrame();
        }
        engine::Services::Get().store = nullptr;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}
BENCHMARK(BM_LocalSaveSetStringSqliteFrame);

}  // namespace
