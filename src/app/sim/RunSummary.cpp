/*
 * Turns readings of a running game into the named measures of one run, and moves those measures to
 * and from CSV. Check keeps two books between calls: the ratio of shown to made income for whole
 * played minutes, and the longest gap between purchases. Finish reads both books with the game's
 * closing counters, so it has to follow the last Check; a WriteCsv before it would give the header
 * row alone.
 */
#include "app/sim/RunSummary.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/sim/CsvRows.h"
#include "app/sim/Percentile.h"
#include "app/sim/SimGame.h"

void RunSummary::Check(const SimGame& game, bool played) {
    if (played) {
        // As the collector shows it: the income with the boost timers' multiple.
        Minute(game.Num("income") * game.Num("boost.totalmul"), game.Produced() - lastProduced_);
    } else {  // a minute cut by time away is left out
        seconds_ = 0;
        shownIncome_ = 0;
        produced_ = 0;
    }
    // Moved on in both branches, so coin made during a step away is not charged to the next played
    // second.
    lastProduced_ = game.Produced();
    Purchases(game);
}

// Income grows by powers of ten, so minutes are compared one by one rather than summed.
void RunSummary::Minute(double income, double produced) {
    shownIncome_ += income;
    produced_ += produced;
    // The sixtieth played second closes the minute. A minute that made no coin adds no ratio,
    // which also keeps the division from a zero divisor.
    if (++seconds_ < 60) return;
    if (produced_ > 0) ratios_.push_back(shownIncome_ / produced_);
    seconds_ = 0;
    shownIncome_ = 0;
    produced_ = 0;
}

void RunSummary::Purchases(const SimGame& game) {
    double spent = game.Num("stats.cashSpent") + game.Num("stats.diamondsSpent");
    // The spent totals are running sums, so a rise means at least one purchase since the last
    // check; several in one step count as one.
    if (spent <= spent_) return;
    spent_ = spent;
    // Capped at 86400: after a purchase at 80000, one at 100000 counts as a gap of 6400, and later
    // ones add 0.
    double now = std::min(game.Now(), kGapWindowSeconds);
    longestGap_ = std::max(longestGap_, now - lastPurchase_);
    lastPurchase_ = now;
}

double RunSummary::MedianRatio() const {
    std::vector<double> sorted = ratios_;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : Percentile::Of(sorted, 0.5);
}

// `hours` is a divisor here and must be above zero.
void RunSummary::Finish(const SimGame& game, double hours) {
    double end = std::min(game.Now(), kGapWindowSeconds);
    double gap = std::max(longestGap_, end - lastPurchase_);  // a wait still running counts too
    // Taking the larger of the two keeps the advert share at 1 or below.
    double earned = std::max(game.Num("stats.cashEarned"), game.AdvertCash());
    values_ = {
        {"hours", hours},
        {"adverts_per_hour", game.Num("ads.rewardcount") / hours},
        {"interstitials_per_hour", game.Num("ads.intercount") / hours},
        {"advert_cash_share", earned > 0 ? game.AdvertCash() / earned : 0},
        {"income_over_production", MedianRatio()},
        {"longest_purchase_gap_minutes", gap / 60},
        {"prestiges", game.Num("stats.prestiges")},
        {"diamonds_earned", game.Num("stats.diamondsEarned")},
        {"diamonds_spent", game.Num("stats.diamondsSpent")},
        {"cash_earned", game.Num("stats.cashEarned")},
        {"income_end", game.Num("income")},
        {"floors_built", game.Num("stats.floorsUnlocked")},
        {"ceos_hired", game.Num("ceo.hired")},
        {"scene_objects_end", static_cast<double>(game.SceneObjects())},
    };
}

bool RunSummary::WriteCsv(const std::string& path) const {
    std::ofstream out(path);
    // Seventeen digits let a double survive the trip through text unchanged.
    out.precision(17);
    out << "measure,value\n";
    for (const auto& [name, value] : values_) out << name << "," << value << "\n";
    return static_cast<bool>(out);
}

// Rows with fewer than two cells are skipped, and a value that does not parse reads as 0.
RunSummary::Measures RunSummary::ReadCsv(const std::string& path) {
    Measures measures;
    for (const auto& cells : CsvRows::Read(path))
        if (cells.size() >= 2) measures.emplace_back(cells[0], std::strtod(cells[1].c_str(), nullptr));
    return measures;
}
