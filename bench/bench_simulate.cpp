#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/sim/GreedyPlayer.h"
#include "app/sim/Milestones.h"
#include "app/sim/SimGame.h"
#include "app/sim/Timeline.h"

namespace {

constexpr double kBootSeconds = 3;

// Hours to simulate: 24, or BARNSTACK_SIM_HOURS for a quick look.
double Hours() {
    const char* text = std::getenv("BARNSTACK_SIM_HOURS");
    double hours = text ? std::atof(text) : 0;
    return hours > 0 ? hours : 24;
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Resident and peak resident memory in MB, from the kernel's own account of the process, and
// the scene's objects: once the pools hold all the game needs, that count stops rising.
struct Memory {
    double rss = 0;
    double peak = 0;
    std::size_t objects = 0;
    double cpu = 0;  // process CPU seconds when read
};

Memory ReadMemory(const SimGame& game) {
    Memory m;
    m.cpu = CpuSeconds();
    m.objects = game.SceneObjects();
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kb) m.rss = kb / 1024;
        if (key == "VmHWM:" && status >> kb) m.peak = kb / 1024;
    }
    if (m.peak == 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        m.peak = static_cast<double>(usage.ru_maxrss) / 1024;
    }
    return m;
}

// `barnstack simulate --hours 24 --bot greedy --quiet` at 60 fps on one core: the simulator's
// own loop (frames, the bot's second, the timeline and milestones), with the memory read at
// every simulated hour. Targets: under 60 s of wall time; under 100 MB, flat after hour one.
void BM_SimulateGreedy(benchmark::State& state) {
    const double hours = Hours();
    std::vector<Memory> curve;
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double cpuStart = CpuSeconds();
        SimOptions options;
        options.hours = hours;
        options.quiet = true;
        SimGame game(options);
        GreedyPlayer player;
        Timeline timeline;
        Milestones milestones;
        double nextRow = 0;
        double nextHour = 3600;
        game.Play(kBootSeconds);
        curve.push_back(ReadMemory(game));
        while (game.Now() < hours * 3600) {
            while (nextRow <= game.Now()) {
                timeline.Sample(game, nextRow / 60);
                nextRow += 60;
            }
            game.Play(1);
            if (!game.Watching()) player.Act(game);
            milestones.Check(game);
            if (game.Now() >= nextHour) {
                curve.push_back(ReadMemory(game));
                nextHour += 3600;
            }
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu = CpuSeconds() - cpuStart;
        benchmark::DoNotOptimize(milestones);
    }
    std::printf("simulated hour, resident MB, peak resident MB, scene objects, CPU s of the hour\n");
    for (std::size_t h = 0; h < curve.size(); ++h)
        std::printf("%zu, %.1f, %.1f, %zu, %.2f\n", h, curve[h].rss, curve[h].peak, curve[h].objects,
                    h ? curve[h].cpu - curve[h - 1].cpu : 0.0);
    // With two days played: whether the second costs what the first did and the scene stayed flat.
    if (curve.size() > 48) {
        state.counters["day2_over_day1_cpu"] =
            (curve[48].cpu - curve[24].cpu) / (curve[24].cpu - curve[0].cpu);
        state.counters["objects_48h_over_24h"] =
            static_cast<double>(curve[48].objects) / static_cast<double>(curve[24].objects);
    }
    double firstHour = curve.size() > 1 ? curve[1].peak : curve.back().peak;
    state.counters["hours"] = hours;
    state.counters["wall_s"] = wall;
    state.counters["cpu_s"] = cpu;
    state.counters["wall_s_per_24h"] = wall * 24 / hours;
    state.counters["peak_MB"] = curve.back().peak;
    state.counters["growth_after_h1_MB"] = curve.back().peak - firstHour;
}
BENCHMARK(BM_SimulateGreedy)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
