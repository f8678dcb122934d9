#pragma once

#include <string>
#include <vector>

#include "app/sim/RunSummary.h"
#include "app/sim/SimOptions.h"

// The summary measures over one run or a sweep of seeds: each with its median and 10th and
// 90th percentiles, and the targets of the bot's advert mode marked met or missed.
class SummarySpread {
public:
    SummarySpread(const SimOptions& options, std::vector<RunSummary::Measures> runs);

    struct Spread {
        int runs = 0;
        double median = 0, p10 = 0, p90 = 0;
    };
    Spread Of(const std::string& measure) const;
    std::vector<std::string> Names() const;

    // The targets table and the table of every measure, in Markdown.
    std::string Markdown() const;
    // A few lines for the terminal.
    std::string Summary() const;
    // `measure,runs,median,p10,p90`
    bool WriteCsv(const std::string& path) const;

private:
    struct Target {
        const char* measure;
        double from, to;
    };
    std::vector<Target> Targets() const;
    std::string Verdict(const Target& target) const;

    SimOptions options_;
    std::vector<RunSummary::Measures> runs_;
};
