#pragma once

#include <string>
#include <utility>
#include <vector>

class SimGame;

// The figures of one run a designer compares between tables: adverts an hour and the share
// of cash they paid, the shown income against the coin really made, the longest wait between
// two purchases in the first day, prestiges, diamonds and the scene's size at the end.
class RunSummary {
public:
    using Measures = std::vector<std::pair<std::string, double>>;

    // Once a second of the run; `played` when that second ran frames (not time away).
    void Check(const SimGame& game, bool played);
    // At the end of the run: fills in the measures.
    void Finish(const SimGame& game, double hours);
    const Measures& Values() const { return values_; }
    // `measure,value`, one row a measure.
    bool WriteCsv(const std::string& path) const;
    static Measures ReadCsv(const std::string& path);

    // Gaps between purchases are looked at over the first day only.
    static constexpr double kGapWindowSeconds = 24 * 3600;

private:
    void Purchases(const SimGame& game);
    void Minute(double income, double produced);
    // The median minute's shown income over coin made.
    double MedianRatio() const;

    // The minute being played: shown income summed over its seconds, and the coin made.
    double shownIncome_ = 0;
    double produced_ = 0;
    int seconds_ = 0;
    double lastProduced_ = 0;
    std::vector<double> ratios_;  // shown income over coin made, a played minute each
    double spent_ = 0;            // cash and diamonds spent so far
    double lastPurchase_ = 0;     // seconds into the run
    double longestGap_ = 0;
    Measures values_;
};
