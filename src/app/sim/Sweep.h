#pragma once

#include <string>
#include <vector>

#include "app/sim/SimOptions.h"

// Runs `options.sweep` seeds side by side, one process each on all cores, each into its own
// folder under the output; with `--ads both` once without adverts (under none/) and once
// with (under all/). Then writes the report with the spread of every milestone and summary
// measure, and the plot of the first seed's income.
class Sweep {
public:
    explicit Sweep(SimOptions options) : options_(std::move(options)) {}
    int Run(const char* program);

private:
    struct Job {
        std::string ads;
        std::uint32_t seed;
    };
    std::vector<Job> Jobs() const;
    std::vector<std::string> Modes() const;
    std::string ModeFolder(const std::string& ads) const;
    std::string SeedFolder(const Job& job) const;
    int RunOne(const char* program, const Job& job) const;
    int RunAll(const char* program) const;
    void Report() const;

    SimOptions options_;
};
