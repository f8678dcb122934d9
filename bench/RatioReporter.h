#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

// The console report plus, at the end, each of our benchmarks beside its peer as a ratio of
// their times, so a figure holds on a busy machine. A benchmark run with repetitions is read
// at its median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // {ours, peer}: names as the report prints them, without the "_median" ending.
    using Pair = std::pair<std::string, std::string>;
    explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    // Runs the benchmarks asked for on the command line with this report; the program's main.
    static int Main(int argc, char** argv, std::vector<Pair> pairs);

private:
    std::vector<Pair> pairs_;
    std::map<std::string, double> nanoseconds_;
};
