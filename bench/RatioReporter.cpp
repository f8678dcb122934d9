/*
 * Gathers one time per benchmark while the usual console report prints, then adds a table of
 * ratios. The library calls ReportRuns as results arrive, which fills nanoseconds_, and Finalize
 * at the end, which looks up both names of each pair there.
 */
#include "RatioReporter.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace {

double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    // The adjusted time is in the run's own unit and the multiplier is units per second: 2.5 ms
    // gives 2.5 * 1e9 / 1e3 = 2,500,000.
    return run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// The name as written in BENCHMARK(), without the repetitions the report adds.
std::string BaseName(const benchmark::BenchmarkReporter::Run& run) {
    std::string name = run.run_name.str();
    // "BM_DrawBusyFactory/repeats:5/real_time" is cut to "BM_DrawBusyFactory". Without the marker,
    // find returns npos and the whole name stays.
    return name.substr(0, name.find("/repeats:"));
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred) continue;
        bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (single || median) nanoseconds_[BaseName(run)] = Nanoseconds(run);
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    char line[160];
    std::snprintf(line, sizeof line, "\n%-44s %-44s %9s\n", "ours", "peer", "ours/peer");
    out << line;
    for (const auto& [ours, peer] : pairs_) {
        auto a = nanoseconds_.find(ours);
        auto b = nanoseconds_.find(peer);
        // A pair with a benchmark that was filtered out or failed has no time, so its row is
        // dropped.
        if (a == nanoseconds_.end() || b == nanoseconds_.end() || b->second <= 0) continue;
        std::snprintf(line, sizeof line, "%-44s %-44s %9.2f\n", ours.c_str(), peer.c_str(),
                      a->second / b->second);
        out << line;
    }
    out.flush();
}

int RatioReporter::Main(int argc, char** argv, std::vector<Pair> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
