/*
 * Polls the game's values and turns each newly passed threshold into a named entry with the game
 * time. The members remember what was already noted, so a repeated Check on an unchanged game adds
 * nothing. Entries go through Note to the end of one list, which WriteCsv saves and ReadCsv
 * rebuilds without a game.
 */
#include "app/sim/Milestones.h"

#include <cstdlib>
#include <fstream>

#include "app/sim/CsvRows.h"
#include "app/sim/SimGame.h"

void Milestones::Check(const SimGame& game) {
    double now = game.Now();
    First(game, "floor.1.level", 2, "first upgrade", upgraded_);
    First(game, "stats.animalsHatched", 1, "first hatch", hatched_);
    First(game, "stats.animalsMerged", 1, "first merge", merged_);
    // Floors are built in order, so the next one to watch is enough.
    while (game.Num("floor." + std::to_string(nextFloor_) + ".level") >= 1)
        Note(now, "floor " + std::to_string(nextFloor_++));
    Count(game, "stats.highestCard", "card", card_);
    // A factory counts once its first floor is built.
    while (game.Num("floor." + std::to_string(factory_ * 10 + 1) + ".level") >= 1)
        Note(now, "factory " + std::to_string(++factory_));
    Count(game, "ceo.hirecount", "CEO", ceos_);
    Count(game, "stats.prestiges", "prestige", prestiges_);
    // The first call takes the current world as the baseline, so the world the game starts in is
    // not a milestone. World numbers are shifted by 99 for the name: 101 becomes "world 2".
    int world = static_cast<int>(game.Num("world"));
    if (world_ == 0) world_ = world;
    if (world > world_) {
        Note(now, "world " + std::to_string(world - 99));
        world_ = world;
    }
}

void Milestones::First(const SimGame& game, const char* query, double atLeast, const char* name, bool& done) {
    if (done || game.Num(query) < atLeast) return;
    done = true;
    Note(game.Now(), name);
}

// Notes every step of a counter that only grows ("floor 2", "floor 3", …).
void Milestones::Count(const SimGame& game, const char* query, const char* name, int& seen) {
    // A jump of several steps between two checks gives one entry per step, all at the same time.
    // The start value of `seen` is never noted: cards start at 1, so "card 2" is the first.
    int value = static_cast<int>(game.Num(query));
    while (seen < value) {
        ++seen;
        Note(game.Now(), std::string(name) + " " + std::to_string(seen));
    }
}

void Milestones::Note(double seconds, std::string name) { list_.push_back({seconds, std::move(name)}); }

// The first match wins, which is the earliest as entries are appended in time order.
double Milestones::TimeOf(const std::string& name) const {
    for (const Milestone& m : list_)
        if (m.name == name) return m.seconds;
    return -1;
}

void Milestones::WriteCsv(const std::string& path) const {
    std::ofstream out(path);
    out << "seconds,milestone\n";
    for (const Milestone& m : list_) out << m.seconds << "," << m.name << "\n";
}

Milestones Milestones::ReadCsv(const std::string& path) {
    Milestones milestones;
    for (const auto& cells : CsvRows::Read(path))
        if (cells.size() >= 2) milestones.Note(std::strtod(cells[0].c_str(), nullptr), cells[1]);
    return milestones;
}
