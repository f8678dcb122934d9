#pragma once

#include "app/sim/SimOptions.h"

// Runs `options.sweep` seeds side by side, one process each on all cores, each into its own
// folder under the output, then writes the report with the spread of every milestone.
class Sweep {
public:
    explicit Sweep(SimOptions options) : options_(std::move(options)) {}
    int Run(const char* program);

private:
    int RunOne(const char* program, std::uint32_t seed) const;
    SimOptions options_;
};
