/*
 * Records the game's state as rows and carries them through CSV and back. Sample turns named
 * values of the game into one Row, WriteCsv prints the rows, and ReadCsv rebuilds them by column
 * position, not by header name. The order of Row's fields, Sample's initialiser, the header, the
 * output line and ReadCsv's indices must therefore change together.
 */
#include "app/sim/Timeline.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include "app/sim/CsvRows.h"
#include "app/sim/SimGame.h"

namespace {

// Cards on the floors and in the nests of the current factory.
std::string Animals(const SimGame& game, int factory) {
    // Keyed by card, so the pairs come out in ascending card order: two of card 3 and one of card
    // 7 give "3:2;7:1".
    std::map<int, int> counts;
    // Floor ids run on across factories, ten to each: factory 2 has floors 11 to 20.
    for (int id = (factory - 1) * 10 + 1; id <= factory * 10; ++id) {
        int card = static_cast<int>(game.Num("floor." + std::to_string(id) + ".card"));
        if (card > 0) ++counts[card];
    }
    for (int i = 0; i < 4; ++i) {
        int card =
            static_cast<int>(game.Num("nest." + std::to_string(factory) + "." + std::to_string(i) + ".card"));
        if (card > 0) ++counts[card];
    }
    std::string text;
    for (const auto& [card, count] : counts)
        text += (text.empty() ? "" : ";") + std::to_string(card) + ":" + std::to_string(count);
    return text;
}

int HighestLevel(const SimGame& game) {
    int best = 0;
    // Covers the floors of the earlier factories too, unlike Animals: in factory 3 it looks at
    // floors 1 to 30. The result is 0 when no level is above that.
    int last = static_cast<int>(game.Num("factory")) * 10;
    for (int id = 1; id <= last; ++id)
        best = std::max(best, static_cast<int>(game.Num("floor." + std::to_string(id) + ".level")));
    return best;
}

}  // namespace

void Timeline::Sample(const SimGame& game, double minutes) {
    int factory = static_cast<int>(game.Num("factory"));
    rows_.push_back({minutes, game.Num("gold"), game.Num("diamond"), game.Num("income"),
                     static_cast<int>(game.Num("world")), factory,
                     static_cast<int>(game.Num("stats.floorsUnlocked")), HighestLevel(game),
                     Animals(game, factory), game.Num("boost.totalmul"),
                     static_cast<int>(game.Num("stats.adverts"))});
}

void Timeline::WriteCsv(const std::string& path) const {
    std::ofstream out(path);
    // 17 significant digits are enough for a double to read back as exactly the same value.
    out.precision(17);
    out << "minute,cash,diamonds,income_per_second,world,factory,floors_unlocked,highest_floor_level,animals,"
           "boost_multiplier,adverts\n";
    for (const Row& r : rows_)
        out << r.minutes << "," << r.cash << "," << r.diamonds << "," << r.income << "," << r.world << ","
            << r.factory << "," << r.floorsUnlocked << "," << r.highestFloorLevel << "," << r.animals << ","
            << r.boostMul << "," << r.adverts << "\n";
}

Timeline Timeline::ReadCsv(const std::string& path) {
    Timeline timeline;
    for (const auto& cells : CsvRows::Read(path)) {
        // A row needs all eleven columns, since the indices below go up to 10. A cell that is not
        // a number becomes 0, as strtod returns.
        if (cells.size() < 11) continue;
        auto num = [&](std::size_t i) { return std::strtod(cells[i].c_str(), nullptr); };
        auto whole = [&](std::size_t i) { return static_cast<int>(num(i)); };
        timeline.rows_.push_back({num(0), num(1), num(2), num(3), whole(4), whole(5), whole(6), whole(7),
                                  cells[8], num(9), whole(10)});
    }
    return timeline;
}
