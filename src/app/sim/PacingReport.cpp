/*
 * Judges how fast bots progress, from the milestone lists and summary measures of one or more
 * runs. SpreadOf is the core: it gathers one milestone's time from every run and reduces them to a
 * median and two percentiles, with -1 for "not reached". Verdict, Names, the tables and the
 * comparison of two reports all build on it. The text is put together in memory first, and the
 * Write methods only send it to a file and return the stream's state.
 */
#include "app/sim/PacingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/sim/Percentile.h"

namespace {

// Rounds to whole seconds before splitting, so the seconds field never shows 60: 59.6 gives
// 0:01:00 and 3725 gives 1:02:05. A negative time means not reached and prints a dash.
std::string Clock(double seconds) {
    if (seconds < 0) return "—";
    char buf[32];
    int s = static_cast<int>(std::lround(seconds));
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

}  // namespace

// A single run is wrapped as a sweep of one, so the rest of the class handles only lists of runs.
PacingReport::PacingReport(const SimOptions& options, const Milestones& run,
                           const RunSummary::Measures& summary)
    : PacingReport(options, std::vector<std::vector<Milestones::Milestone>>{run.List()},
                   std::vector<RunSummary::Measures>{summary}) {}

PacingReport::PacingReport(const SimOptions& options, std::vector<std::vector<Milestones::Milestone>> runs,
                           std::vector<RunSummary::Measures> summaries)
    : options_(options), runs_(std::move(runs)), summary_(options, std::move(summaries)) {}

// The game must play well without a single advert; adverts come on top.
std::vector<PacingReport::Target> PacingReport::Targets() const {
    // Bounds are in seconds. Targets exist only for runs without adverts; other combinations get
    // an empty list, and the reports then leave the targets out.
    bool none = options_.ads == "none";
    if (options_.bot == "greedy" && none)
        return {{"first upgrade", 0, 30},
                {"floor 2", 0, 300},
                {"first merge", 0, 600},
                {"factory 2", 3600, 3 * 3600},
                {"world 2", 12 * 3600, 48 * 3600}};
    if (options_.bot == "casual" && none) return {{"factory 2", 0, 24 * 3600}};
    if (options_.bot == "idle" && none) return {{"floor 4", 0, 72 * 3600}};
    return {};
}

// With times 100, 200 and 300 from five runs, the padded list is 100, 200, 300, 1e300, 1e300. The
// median is the third value, 300, the 10th percentile is 100, and the 90th falls on the filler and
// comes out as -1.
PacingReport::Spread PacingReport::SpreadOf(const std::string& name) const {
    std::vector<double> times;
    for (const auto& run : runs_)
        for (const auto& m : run)
            if (m.name == name) {
                times.push_back(m.seconds);
                // Only the first entry of that name counts, so a run adds at most one time and
                // `reached` cannot exceed the number of runs.
                break;
            }
    std::sort(times.begin(), times.end());
    Spread s;
    s.reached = static_cast<int>(times.size());
    // Runs that never got there count as later than any that did.
    std::vector<double> all = times;
    // There are never more times than runs, so this only pads and never cuts a time off.
    all.resize(runs_.size(), 1e300);
    std::sort(all.begin(), all.end());
    // Turns the filler back into the -1 that callers test for, so 1e300 never reaches a table.
    auto pick = [](double v) { return v >= 1e300 ? -1.0 : v; };
    s.median = pick(Percentile::Of(all, 0.5));
    s.p10 = pick(Percentile::Of(all, 0.1));
    s.p90 = pick(Percentile::Of(all, 0.9));
    return s;
}

std::vector<std::string> PacingReport::Names() const {
    std::vector<std::string> names;
    for (const auto& run : runs_)
        for (const auto& m : run)
            if (std::find(names.begin(), names.end(), m.name) == names.end()) names.push_back(m.name);
    // In the order a typical run reaches them; what most runs never reached comes last.
    std::vector<std::pair<double, std::string>> byMedian;
    for (const std::string& name : names) {
        double t = SpreadOf(name).median;
        // Left at -1, an unreached milestone would sort to the front instead of the end.
        byMedian.emplace_back(t < 0 ? 1e300 : t, name);
    }
    // Stable, so names with equal medians keep the order in which they were first seen.
    std::stable_sort(byMedian.begin(), byMedian.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = byMedian[i].second;
    return names;
}

// Both bounds are inclusive, and too early is a miss as well: "factory 2" at 3000 s falls short of
// its 3600 s lower bound. Without a median, the run length decides the wording: a 2 h run ends
// before the 10800 s upper bound and is called too short, while a 3 h run has missed it.
std::string PacingReport::Verdict(const Target& target) const {
    double t = SpreadOf(target.milestone).median;
    if (t < 0)
        return options_.hours * 3600 < target.to ? "not reached (run too short)" : "missed (never reached)";
    return t >= target.from && t <= target.to ? "met" : "missed";
}

// Needs at least one run, as the single-run table reads the first list without a check. More than
// one run switches to medians and the percentile table.
std::string PacingReport::Markdown() const {
    std::ostringstream md;
    bool sweep = runs_.size() > 1;
    md << "# Pacing report\n\n";
    md << "Bot `" << options_.bot << "`, " << (options_.Adverts() ? "watching adverts" : "no adverts") << ", "
       << options_.hours << " simulated hours at " << options_.fps << " frames a second, ";
    if (sweep) md << runs_.size() << " seeds from " << options_.seed << ".\n\n";
    else md << "seed " << options_.seed << ".\n\n";
    if (!Targets().empty()) {
        md << "## Targets\n\n| milestone | target | " << (sweep ? "median" : "reached") << " | verdict |\n"
           << "|---|---|---|---|\n";
        for (const Target& t : Targets())
            md << "| " << t.milestone << " | " << Clock(t.from) << " – " << Clock(t.to) << " | "
               << Clock(SpreadOf(t.milestone).median) << " | " << Verdict(t) << " |\n";
        md << "\n";
    }
    md << "## Summary\n\n" << summary_.Markdown();
    md << "\n## Milestones\n\n";
    if (sweep) {
        md << "| milestone | runs | median | 10th percentile | 90th percentile |\n|---|---|---|---|---|\n";
        for (const std::string& name : Names()) {
            Spread s = SpreadOf(name);
            md << "| " << name << " | " << s.reached << "/" << runs_.size() << " | " << Clock(s.median)
               << " | " << Clock(s.p10) << " | " << Clock(s.p90) << " |\n";
        }
    } else {
        md << "| time | milestone |\n|---|---|\n";
        for (const auto& m : runs_.front()) md << "| " << Clock(m.seconds) << " | " << m.name << " |\n";
    }
    return md.str();
}

std::string PacingReport::Summary() const {
    std::ostringstream out;
    out << "Pacing of " << options_.bot << (options_.Adverts() ? "" : " without adverts") << " over "
        << options_.hours << " h:\n";
    for (const Target& t : Targets()) {
        double median = SpreadOf(t.milestone).median;
        // An unreached target shows the verdict alone, since there is no time to print.
        std::string when = median < 0 ? Verdict(t) : Clock(median) + " (" + Verdict(t) + ")";
        out << "  " << t.milestone << ": " << when << "\n";
    }
    out << summary_.Summary();
    return out.str();
}

bool PacingReport::Write(const std::string& path) const {
    std::ofstream out(path);
    out << Markdown();
    return static_cast<bool>(out);
}

// Times stay plain seconds here, so an unreached percentile is written as -1 and not as a dash.
bool PacingReport::WriteSpreadCsv(const std::string& path) const {
    std::ofstream out(path);
    out << "milestone,runs,reached,median_seconds,p10_seconds,p90_seconds\n";
    for (const std::string& name : Names()) {
        Spread s = SpreadOf(name);
        out << name << "," << runs_.size() << "," << s.reached << "," << s.median << "," << s.p10 << ","
            << s.p90 << "\n";
    }
    return static_cast<bool>(out);
}

std::string PacingReport::Both(const PacingReport& none, const PacingReport& all) {
    std::ostringstream md;
    double without = none.SpreadOf("factory 2").median;
    double with = all.SpreadOf("factory 2").median;
    // Both medians must exist. If factory 2 takes 7200 s without adverts, 3600 s with them still
    // meets the target and 3000 s does not.
    bool met = without > 0 && with > 0 && with >= without / 2;
    md << "# Pacing without and with adverts\n\n"
       << "| measure | target | without adverts | with adverts | verdict |\n|---|---|---|---|---|\n"
       << "| factory 2 | with adverts no sooner than half the time without | " << Clock(without) << " | "
       << Clock(with) << " | " << (met ? "met" : "missed") << " |\n";
    // These measures have no target, so their target and verdict cells stay empty.
    for (const char* measure :
         {"adverts_per_hour", "advert_cash_share", "income_over_production", "longest_purchase_gap_minutes"})
        md << "| `" << measure << "` | | " << none.Measures().Of(measure).median << " | "
           << all.Measures().Of(measure).median << " | |\n";
    md << "\n" << none.Markdown() << "\n" << all.Markdown();
    return md.str();
}

bool PacingReport::WriteBoth(const PacingReport& none, const PacingReport& all, const std::string& path) {
    std::ofstream out(path);
    out << Both(none, all);
    return static_cast<bool>(out);
}
