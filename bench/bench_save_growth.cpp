#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/sim/GreedyPlayer.h"
#include "app/sim/SimGame.h"

namespace fs = std::filesystem;

namespace {

// Hours to play: 48, or BARNSTACK_SIM_HOURS for a quick look.
double Hours() {
    const char* text = std::getenv("BARNSTACK_SIM_HOURS");
    double hours = text ? std::atof(text) : 0;
    return hours > 0 ? hours : 48;
}

double MegaBytes(const fs::path& path) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<double>(size) / (1 << 20);
}

struct Sizes {
    double save = 0;     // the file itself
    double journal = 0;  // its write-ahead journal
    double backups = 0;  // every backup in all
    int count = 0;
};

Sizes Measure(const fs::path& save) {
    Sizes s;
    s.save = MegaBytes(save);
    s.journal = MegaBytes(save.string() + "-wal");
    std::error_code error;
    for (const auto& e : fs::directory_iterator(save.parent_path() / "backups", error)) {
        s.backups += MegaBytes(e.path());
        ++s.count;
    }
    return s;
}

// The greedy bot plays 48 simulated hours on a save file, backups taken as they are while
// playing; the save and its backups are measured at every simulated hour. Budget at 48 hours:
// the save at most 1 MB, its backups at most 8 MB in all (the journal stays under 1 MB).
void BM_SaveGrowth(benchmark::State& state) {
    const double hours = Hours();
    std::vector<Sizes> curve;
    std::string pattern = (fs::temp_directory_path() / "barnstack-growth-XXXXXX").string();
    fs::path folder = mkdtemp(pattern.data());
    fs::path save = folder / "save.db";
    for (auto _ : state) {
        SimOptions options;
        options.hours = hours;
        options.quiet = true;
        options.save = save.string();
        SimGame game(options);
        GreedyPlayer player;
        double nextHour = 0;
        while (game.Now() < hours * 3600) {
            game.Play(1);
            if (!game.Watching()) player.Act(game);
            if (game.Now() < nextHour) continue;
            curve.push_back(Measure(save));
            nextHour += 3600;
        }
        curve.push_back(Measure(save));
    }
    std::printf("simulated hour, save MB, journal MB, backups MB, backups\n");
    for (std::size_t h = 0; h < curve.size(); ++h)
        std::printf("%zu, %.3f, %.3f, %.3f, %d\n", h, curve[h].save, curve[h].journal, curve[h].backups,
                    curve[h].count);
    state.counters["hours"] = hours;
    state.counters["save_MB"] = curve.back().save;
    state.counters["journal_MB"] = curve.back().journal;
    state.counters["backups_MB"] = curve.back().backups;
    state.counters["save_MB_per_h_after_h1"] =
        curve.size() > 2 ? (curve.back().save - curve[1].save) / static_cast<double>(curve.size() - 2) : 0;
    std::error_code error;
    fs::remove_all(folder, error);
}
BENCHMARK(BM_SaveGrowth)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
