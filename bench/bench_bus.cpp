/*
 * Times a post to four handlers on the game's Send bus and, for three numbers, on boost::signals2
 * and sigc++ as well. The three-number benchmarks connect their listeners and hand a posting
 * lambda to PostThreeNumbers, so the timed loop is the same for each library. Send is reached
 * through global state while the listeners live on the benchmark's stack, so the Send benchmarks
 * reset the singletons before they return.
 */
#include <cstdint>

#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>
#include <sigc++/sigc++.h>

#include "HeapCounter.h"
#include "RatioReporter.h"

#include "frame/core/Send.h"
#include "frame/core/SingletonRegistry.h"

namespace {

// Reports the allocations made while the benchmark loop ran, per iteration.
class AllocationCounter {
public:
    // Counting starts here and ends in the destructor, so the object's scope decides what is
    // measured.
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(HeapCounter::Allocations()) {}
    ~AllocationCounter() {
        // The right side of an assignment is evaluated first, so the count is read before the map
        // entry is created and that allocation stays out of it.
        state_.counters["allocs/iter"] = benchmark::Counter(
            static_cast<double>(HeapCounter::Allocations() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    std::int64_t start_;
};

struct Listener {
    double sum = 0;
    void OnEmpty(const MsgArgs& objs) { sum += static_cast<double>(objs.Count()); }
    // Arguments are read by position and type, so they must match what the lambda posts: double,
    // int, 64-bit integer.
    void OnNumbers(const MsgArgs& objs) {
        OnValues(objs.Get<double>(0), objs.Get<int>(1), objs.Get<std::int64_t>(2));
    }
    // Shared by all three libraries, so their handlers do the same arithmetic and the ratio shows
    // the cost of delivery.
    void OnValues(double amount, int factory, std::int64_t seconds) {
        sum += amount + factory + static_cast<double>(seconds);
    }
};

constexpr int kHandlers = 4;

// Taking the array by reference fixes its length at kHandlers, so a different number of listeners
// does not compile.
void RegisterListeners(Listener (&listeners)[kHandlers], SendType type,
                       void (Listener::*method)(const MsgArgs&)) {
    SingletonRegistry::ResetAll();
    for (auto& listener : listeners) Send::RegisterMsg(type, &listener, method);
}

void BM_PostEmptyToFourHandlers(benchmark::State& state) {
    Listener listeners[kHandlers];
    RegisterListeners(listeners, SendType::FloorUnlock, &Listener::OnEmpty);
    // One untimed post first, so that one-off work on the first send is not counted.
    Send::SendMsg(SendType::FloorUnlock);
    {
        // The inner block ends the count before the reset below can add to it.
        AllocationCounter counter(state);
        for (auto _ : state) Send::SendMsg(SendType::FloorUnlock);
    }
    benchmark::DoNotOptimize(listeners[0].sum);
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_PostEmptyToFourHandlers);

// One post of a cash amount, a factory and a time stamp, once warm.
template <class Post>
void PostThreeNumbers(benchmark::State& state, Post post) {
    double amount = 12.5;
    int factory = 3;
    std::int64_t seconds = 1'700'000'000;
    post(amount, factory, seconds);
    AllocationCounter counter(state);
    for (auto _ : state) {
        // Makes the compiler assume the amount may have changed, so it cannot reuse one
        // iteration's work for the next.
        benchmark::DoNotOptimize(amount);
        post(amount, factory, seconds);
    }
}

void BM_PostThreeNumbersToFourHandlers(benchmark::State& state) {
    Listener listeners[kHandlers];
    RegisterListeners(listeners, SendType::MissionValueAdd, &Listener::OnNumbers);
    PostThreeNumbers(
        state, [](double a, int b, std::int64_t c) { Send::SendMsg(SendType::MissionValueAdd, a, b, c); });
    benchmark::DoNotOptimize(listeners[0].sum);
    SingletonRegistry::ResetAll();
}
BENCHMARK(BM_PostThreeNumbersToFourHandlers)->Repetitions(5)->ReportAggregatesOnly(true);

// The same four handlers and three numbers on the two signal libraries people reach for.
void BM_Signals2ThreeNumbersToFourHandlers(benchmark::State& state) {
    Listener listeners[kHandlers];
    // Declared after the listeners and so destroyed before them: its slots hold references to
    // them.
    boost::signals2::signal<void(double, int, std::int64_t)> signal;
    for (auto& listener : listeners)
        signal.connect([&listener](double a, int b, std::int64_t c) { listener.OnValues(a, b, c); });
    PostThreeNumbers(state, [&](double a, int b, std::int64_t c) { signal(a, b, c); });
    benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(BM_Signals2ThreeNumbersToFourHandlers)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SigcThreeNumbersToFourHandlers(benchmark::State& state) {
    Listener listeners[kHandlers];
    sigc::signal<void, double, int, std::int64_t> signal;
    for (auto& listener : listeners) signal.connect(sigc::mem_fun(listener, &Listener::OnValues));
    PostThreeNumbers(state, [&](double a, int b, std::int64_t c) { signal.emit(a, b, c); });
    benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(BM_SigcThreeNumbersToFourHandlers)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// The names must equal the benchmark function names, since the ratio table finds its times by
// them.
int main(int argc, char** argv) {
    return RatioReporter::Main(
        argc, argv,
        {{"BM_PostThreeNumbersToFourHandlers", "BM_Signals2ThreeNumbersToFourHandlers"},
         {"BM_PostThreeNumbersToFourHandlers", "BM_SigcThreeNumbersToFourHandlers"}});
}
