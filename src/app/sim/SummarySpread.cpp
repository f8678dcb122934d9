/*
 * Gathers each measure across several runs, reduces it to a median with 10th and 90th percentiles,
 * and judges medians against targets picked by bot and advert mode. Of does the collecting by
 * name, and the verdicts, the Markdown tables, the short summary and the CSV all go through it.
 * Nothing is cached between calls, so each figure is worked out afresh from the stored runs.
 */
#include "app/sim/SummarySpread.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "app/sim/Percentile.h"

namespace {

// Stands for an open end of a target range.
constexpr double kAny = std::numeric_limits<double>::infinity();

// Four significant digits, for reading only: 0.123456 becomes 0.1235 and 123456 becomes 1.235e+05.
std::string Figure(double value) {
    std::ostringstream out;
    out.precision(4);
    out << value;
    return out.str();
}

// A lower bound of 0 counts as open too, so 0 to 60 prints as "≤ 60" while 0.9 to 1.1 prints both
// ends.
std::string Range(double from, double to) {
    if (from <= -kAny || from == 0) return "≤ " + Figure(to);
    if (to >= kAny) return "≥ " + Figure(from);
    return Figure(from) + " – " + Figure(to);
}

}  // namespace

SummarySpread::SummarySpread(const SimOptions& options, std::vector<RunSummary::Measures> runs)
    : options_(options), runs_(std::move(runs)) {}

std::vector<SummarySpread::Target> SummarySpread::Targets() const {
    // Other bots have no targets, which leaves Summary empty and drops the first table from
    // Markdown.
    if (options_.bot != "greedy") return {};
    if (options_.ads == "none")
        return {{"longest_purchase_gap_minutes", 0, 60}, {"income_over_production", 0.9, 1.1}};
    // The advert limit is written 40.0 / 24 to stay a fraction, about 1.667; whole-number division
    // would make it 1.
    return {{"advert_cash_share", 0.2, 0.5},
            {"adverts_per_hour", 0, 40.0 / 24},
            {"income_over_production", 0.9, 1.1}};
}

// Matching by name lets runs list their measures in different orders, or lack some; `runs` counts
// the values found.
SummarySpread::Spread SummarySpread::Of(const std::string& measure) const {
    std::vector<double> values;
    for (const auto& run : runs_)
        for (const auto& [name, value] : run)
            if (name == measure) values.push_back(value);
    std::sort(values.begin(), values.end());
    Spread s;
    s.runs = static_cast<int>(values.size());
    // Leaves before the percentiles are asked for an empty list; Verdict reads the zero count as
    // "not measured".
    if (values.empty()) return s;
    s.median = Percentile::Of(values, 0.5);
    s.p10 = Percentile::Of(values, 0.1);
    s.p90 = Percentile::Of(values, 0.9);
    return s;
}

// Names keep the order in which they first appear, so the first run sets the row order and
// measures found only in later runs follow.
std::vector<std::string> SummarySpread::Names() const {
    std::vector<std::string> names;
    for (const auto& run : runs_)
        for (const auto& entry : run)
            if (std::find(names.begin(), names.end(), entry.first) == names.end())
                names.push_back(entry.first);
    return names;
}

std::string SummarySpread::Verdict(const Target& target) const {
    Spread s = Of(target.measure);
    if (s.runs == 0) return "not measured";
    // Both ends belong to the range, and the unrounded median is judged: 1.10004 prints as 1.1 yet
    // misses a limit of 1.1.
    return s.median >= target.from && s.median <= target.to ? "met" : "missed";
}

std::string SummarySpread::Markdown() const {
    std::ostringstream md;
    if (!Targets().empty()) {
        md << "| measure | target | median | verdict |\n|---|---|---|---|\n";
        for (const Target& t : Targets())
            md << "| `" << t.measure << "` | " << Range(t.from, t.to) << " | " << Figure(Of(t.measure).median)
               << " | " << Verdict(t) << " |\n";
        md << "\n";
    }
    md << "| measure | runs | median | 10th percentile | 90th percentile |\n|---|---|---|---|---|\n";
    for (const std::string& name : Names()) {
        Spread s = Of(name);
        md << "| `" << name << "` | " << s.runs << " | " << Figure(s.median) << " | " << Figure(s.p10)
           << " | " << Figure(s.p90) << " |\n";
    }
    return md.str();
}

std::string SummarySpread::Summary() const {
    std::ostringstream out;
    for (const Target& t : Targets())
        out << "  " << t.measure << ": " << Figure(Of(t.measure).median) << " (" << Verdict(t) << ")\n";
    return out.str();
}

bool SummarySpread::WriteCsv(const std::string& path) const {
    std::ofstream out(path);
    // Full precision here, unlike the rounded figures in the Markdown, so the file can feed
    // further sums.
    out.precision(17);
    out << "measure,runs,median,p10,p90\n";
    for (const std::string& name : Names()) {
        Spread s = Of(name);
        out << name << "," << s.runs << "," << s.median << "," << s.p10 << "," << s.p90 << "\n";
    }
    return static_cast<bool>(out);
}
