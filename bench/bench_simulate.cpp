#include <sys/resource.h>

#include <algorithm>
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
#include "app/sim/Percentile.h"
#include "app/sim/SimGame.h"
#include "app/sim/Timeline.h"

namespace {

constexpr double kBootSeconds = 3;
constexpr std::size_t kDay = 24;  // hours

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    double value = text ? std::atof(text) : 0;
    return value > 0 ? value : fallback;
}

// Two days, so the second can be set beside the first; BARNSTACK_SIM_HOURS for another length.
double Hours() { return EnvNumber("BARNSTACK_SIM_HOURS", 2 * kDay); }

// Whole runs played: on a shared machine a day's CPU moves with the load of the others, so
// the figures are read at their median. BARNSTACK_SIM_REPEATS for another count.
int Repeats() { return static_cast<int>(EnvNumber("BARNSTACK_SIM_REPEATS", 3)); }

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return Percentile::Of(values, 0.5);
}

// Resident and peak resident memory in MB, from the kernel's own account of the process, and
// the scene's objects: once the pools hold all the game needs, that count stops rising.
struct Memory {
    double rss = 0;
    double peak = 0;
    std::size_t objects = 0;
    double cpu = 0;          // process CPU seconds when read
    double meanObjects = 0;  // scene objects over the hour, read every simulated minute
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

struct Run {
    std::vector<Memory> curve;  // after boot, then at every simulated hour
    double wall = 0;
    double cpu = 0;

    double HourCpu(std::size_t h) const { return h ? curve[h].cpu - curve[h - 1].cpu : 0.0; }
    bool TwoDays() const { return curve.size() > 2 * kDay; }
    double DayCpu(std::size_t day) const { return curve[(day + 1) * kDay].cpu - curve[day * kDay].cpu; }
    // What was on screen: the day's mean of the scene objects read every minute.
    double DayObjects(std::size_t day) const {
        double sum = 0;
        for (std::size_t h = day * kDay + 1; h <= (day + 1) * kDay; ++h) sum += curve[h].meanObjects;
        return sum / kDay;
    }
};

// `barnstack simulate --hours N --bot greedy --quiet` at 60 fps on one core: the simulator's
// own loop (frames, the bot's second, the timeline and milestones), with the memory read at
// every simulated hour.
Run PlayOnce(double hours) {
    Run run;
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
    double objects = 0;
    int reads = 0;
    game.Play(kBootSeconds);
    run.curve.push_back(ReadMemory(game));
    while (game.Now() < hours * 3600) {
        while (nextRow <= game.Now()) {
            timeline.Sample(game, nextRow / 60);
            objects += static_cast<double>(game.SceneObjects());
            ++reads;
            nextRow += 60;
        }
        game.Play(1);
        if (!game.Watching()) player.Act(game);
        milestones.Check(game);
        if (game.Now() >= nextHour) {
            run.curve.push_back(ReadMemory(game));
            run.curve.back().meanObjects = reads ? objects / reads : 0;
            objects = 0;
            reads = 0;
            nextHour += 3600;
        }
    }
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpu = CpuSeconds() - cpuStart;
    benchmark::DoNotOptimize(milestones);
    return run;
}

// Every run plays the same game, so an hour's CPU is read at its median over the runs.
void PrintCurve(const std::vector<Run>& runs) {
    std::printf(
        "simulated hour, resident MB, peak resident MB, scene objects, mean scene objects, "
        "CPU s of the hour (median of %zu runs)\n",
        runs.size());
    const Run& first = runs.front();
    for (std::size_t h = 0; h < first.curve.size(); ++h) {
        std::vector<double> cpu;
        for (const Run& run : runs)
            if (h < run.curve.size()) cpu.push_back(run.HourCpu(h));
        const Memory& m = first.curve[h];
        std::printf("%zu, %.1f, %.1f, %zu, %.0f, %.2f\n", h, m.rss, m.peak, m.objects, m.meanObjects,
                    Median(cpu));
    }
}

// With two days played: whether the second costs what the first did, beside how much more
// the second had on screen, and whether the scene stayed flat.
void ReportDays(benchmark::State& state, const std::vector<Run>& runs) {
    std::vector<double> ratios;
    for (const Run& run : runs) {
        ratios.push_back(run.DayCpu(1) / run.DayCpu(0));
        std::printf("run %zu: day 1 %.2f s CPU, day 2 %.2f s CPU, day 2 / day 1 %.3f\n", ratios.size(),
                    run.DayCpu(0), run.DayCpu(1), ratios.back());
    }
    const Run& first = runs.front();
    std::sort(ratios.begin(), ratios.end());
    std::printf(
        "second day's CPU over the first's: median %.3f (%.3f to %.3f over %zu runs); "
        "mean scene objects day 2 / day 1 %.3f\n",
        Median(ratios), ratios.front(), ratios.back(), ratios.size(),
        first.DayObjects(1) / first.DayObjects(0));
    state.counters["day2_over_day1_cpu"] = Median(ratios);
    state.counters["day2_over_day1_objects"] = first.DayObjects(1) / first.DayObjects(0);
    state.counters["objects_48h_over_24h"] =
        static_cast<double>(first.curve[2 * kDay].objects) / static_cast<double>(first.curve[kDay].objects);
}

// Targets: under 60 s of wall time for 24 simulated hours; under 100 MB, flat after hour one;
// the second day's CPU at most 1.05 times the first's.
void BM_SimulateGreedy(benchmark::State& state) {
    const double hours = Hours();
    std::vector<Run> runs;
    for (auto _ : state)
        for (int r = 0; r < Repeats(); ++r) runs.push_back(PlayOnce(hours));
    PrintCurve(runs);
    if (runs.front().TwoDays()) ReportDays(state, runs);
    std::vector<double> walls, cpus;
    for (const Run& run : runs) {
        walls.push_back(run.wall);
        cpus.push_back(run.cpu);
    }
    const std::vector<Memory>& curve = runs.front().curve;
    double firstHour = curve.size() > 1 ? curve[1].peak : curve.back().peak;
    state.counters["hours"] = hours;
    state.counters["runs"] = static_cast<double>(runs.size());
    state.counters["wall_s"] = Median(walls);
    state.counters["cpu_s"] = Median(cpus);
    state.counters["wall_s_per_24h"] = Median(walls) * kDay / hours;
    state.counters["peak_MB"] = curve.back().peak;
    state.counters["growth_after_h1_MB"] = curve.back().peak - firstHour;
}
BENCHMARK(BM_SimulateGreedy)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
