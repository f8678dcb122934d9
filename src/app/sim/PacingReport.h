#pragma once

#include <string>
#include <vector>

#include "app/sim/Milestones.h"
#include "app/sim/RunSummary.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SummarySpread.h"

// The milestone table, the summary measures and the pacing targets marked met or missed,
// over one run or a sweep of seeds (then with the median and the 10th and 90th percentiles).
class PacingReport {
public:
    PacingReport(const SimOptions& options, const Milestones& run, const RunSummary::Measures& summary);
    PacingReport(const SimOptions& options, std::vector<std::vector<Milestones::Milestone>> runs,
                 std::vector<RunSummary::Measures> summaries);

    std::string Markdown() const;
    // Without and with adverts side by side: both reports and how far adverts bring
    // factory 2 forward.
    static std::string Both(const PacingReport& none, const PacingReport& all);
    static bool WriteBoth(const PacingReport& none, const PacingReport& all, const std::string& path);
    // A few lines for the terminal.
    std::string Summary() const;
    bool Write(const std::string& path) const;
    // One row a milestone: how many runs reached it and the seconds of its spread.
    bool WriteSpreadCsv(const std::string& path) const;
    const SummarySpread& Measures() const { return summary_; }

    struct Spread {
        int reached = 0;  // runs that reached it
        double median = -1, p10 = -1, p90 = -1;
    };
    Spread SpreadOf(const std::string& name) const;

private:
    struct Target {
        const char* milestone;
        double from, to;  // seconds
    };
    std::vector<Target> Targets() const;
    std::vector<std::string> Names() const;
    std::string Verdict(const Target& target) const;

    SimOptions options_;
    std::vector<std::vector<Milestones::Milestone>> runs_;
    SummarySpread summary_;
};
