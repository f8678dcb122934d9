/*
 * Turns the milestone times of one or more runs into a Markdown report, a short terminal summary
 * and a CSV. A single run is stored as a list of one, so SpreadOf() serves both cases: it gathers
 * one time per run for a name and takes the median and percentiles. Verdict() holds the median
 * against the targets of the chosen bot. A negative time stands for not reached, and the Markdown
 * shows it as a dash.
 */
#include "app/sim/PacingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

std::string Clock(double seconds) {
    if (seconds < 0) return "—";
    char buf[32];
    // Rounded to whole seconds before it is split, so the parts carry properly: 3725.4 becomes
    // 3725 and prints as 1:02:05.
    int s = static_cast<int>(std::lround(seconds));
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

// The value below which `share` of the sorted times lie (nearest rank).
double Percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return -1;
    // Ranks count from 1: for a share of 0.5, five times give rank 3, the middle one, and four
    // give rank 2, the lower of the middle two. The clamp keeps a share of 0 on the first entry.
    auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

PacingReport::PacingReport(const SimOptions& options, const Milestones& run)
    : PacingReport(options, std::vector<std::vector<Milestones::Milestone>>{run.List()}) {}

PacingReport::PacingReport(const SimOptions& options, std::vector<std::vector<Milestones::Milestone>> runs)
    : options_(options), runs_(std::move(runs)) {}

std::vector<PacingReport::Target> PacingReport::Targets() const {
    if (options_.bot == "greedy")
        return {{"first upgrade", 0, 30},   {"floor 2", 0, 300},        {"first merge", 0, 600},
                {"factory 2", 3600, 7200}, {"world 2", 8 * 3600, 20 * 3600}};
    if (options_.bot == "casual") return {{"factory 2", 0, 24 * 3600}};
    // Other bots, such as idle, have no targets, so their target table stays empty.
    return {};
}

PacingReport::Spread PacingReport::SpreadOf(const std::string& name) const {
    std::vector<double> times;
    for (const auto& run : runs_)
        for (const auto& m : run)
            if (m.name == name) {
                times.push_back(m.seconds);
                // Only the first entry of a name counts, so a run adds at most one time and the
                // resize below never cuts the list.
                break;
            }
    std::sort(times.begin(), times.end());
    Spread s;
    s.reached = static_cast<int>(times.size());
    // Runs that never got there count as later than any that did.
    std::vector<double> all = times;
    // With 10 runs of which 4 got there, six 1e300 fill the end: p10 takes rank 1, a real time,
    // while the median takes rank 5, a filler that pick() turns into -1.
    all.resize(runs_.size(), 1e300);
    std::sort(all.begin(), all.end());
    auto pick = [](double v) { return v >= 1e300 ? -1.0 : v; };
    s.median = pick(Percentile(all, 0.5));
    s.p10 = pick(Percentile(all, 0.1));
    s.p90 = pick(Percentile(all, 0.9));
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
        byMedian.emplace_back(t < 0 ? 1e300 : t, name);
    }
    // Stable, so names with equal medians, including those set to 1e300, stay in the order they
    // were first seen.
    std::stable_sort(byMedian.begin(), byMedian.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = byMedian[i].second;
    return names;
}

std::string PacingReport::Verdict(const Target& target) const {
    double t = SpreadOf(target.milestone).median;
    // A greedy run of 1 hour without factory 2 is too short, since 3600 is below the target's end
    // of 7200; without floor 2, due by 300, it is a miss.
    if (t < 0) return options_.hours * 3600 < target.to ? "not reached (run too short)" : "missed (never reached)";
    return t >= target.from && t <= target.to ? "met" : "missed";
}

std::string PacingReport::Markdown() const {
    std::ostringstream md;
    bool sweep = runs_.size() > 1;
    md << "# Pacing report\n\n";
    md << "Bot `" << options_.bot << "`, " << options_.hours << " simulated hours at " << options_.fps
       << " frames a second, ";
    if (sweep) md << runs_.size() << " seeds from " << options_.seed << ".\n\n";
    else md << "seed " << options_.seed << ".\n\n";
    md << "## Targets\n\n| milestone | target | " << (sweep ? "median" : "reached") << " | verdict |\n|---|---|---|---|\n";
    for (const Target& t : Targets())
        md << "| " << t.milestone << " | " << Clock(t.from) << " – " << Clock(t.to) << " | "
           << Clock(SpreadOf(t.milestone).median) << " | " << Verdict(t) << " |\n";
    md << "\n## Milestones\n\n";
    if (sweep) {
        md << "| milestone | runs | median | 10th percentile | 90th percentile |\n|---|---|---|---|---|\n";
        for (const std::string& name : Names()) {
            Spread s = SpreadOf(name);
            md << "| " << name << " | " << s.reached << "/" << runs_.size() << " | " << Clock(s.median) << " | "
               << Clock(s.p10) << " | " << Clock(s.p90) << " |\n";
        }
    } else {
        // A lone run is listed in its own order, without a spread; runs_ must not be empty here.
        md << "| time | milestone |\n|---|---|\n";
        for (const auto& m : runs_.front()) md << "| " << Clock(m.seconds) << " | " << m.name << " |\n";
    }
    return md.str();
}

std::string PacingReport::Summary() const {
    std::ostringstream out;
    out << "Pacing of " << options_.bot << " over " << options_.hours << " h:\n";
    for (const Target& t : Targets()) {
        double median = SpreadOf(t.milestone).median;
        std::string when = median < 0 ? Verdict(t) : Clock(median) + " (" + Verdict(t) + ")";
        out << "  " << t.milestone << ": " << when << "\n";
    }
    return out.str();
}

bool PacingReport::Write(const std::string& path) const {
    std::ofstream out(path);
    out << Markdown();
    return static_cast<bool>(out);
}

bool PacingReport::WriteSpreadCsv(const std::string& path) const {
    std::ofstream out(path);
    out << "milestone,runs,reached,median_seconds,p10_seconds,p90_seconds\n";
    for (const std::string& name : Names()) {
        Spread s = SpreadOf(name);
        // A percentile that falls among runs that never got there is written as -1.
        out << name << "," << runs_.size() << "," << s.reached << "," << s.median << "," << s.p10 << "," << s.p90 << "\n";
    }
    return static_cast<bool>(out);
}
