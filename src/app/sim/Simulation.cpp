/*
 * Plays one bot through one game and writes what was recorded on the way. Run makes the output
 * folder first, so a bad path fails before hours are simulated and the trace file has a place to
 * open. Play then alternates single played seconds with jumps over time away, feeding the
 * milestones and the summary after each step and the timeline once a simulated minute. Write reads
 * those records, so it comes last.
 */
#include "app/sim/Simulation.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/sim/BotSchedule.h"
#include "app/sim/GreedyPlayer.h"
#include "app/sim/PacingPlot.h"
#include "app/sim/PacingReport.h"
#include "app/sim/ProgressBar.h"
#include "app/sim/SimGame.h"

namespace {

// Start-up and loading before the player can act.
constexpr double kBootSeconds = 3;

}  // namespace

int Simulation::Run() {
    if (!MakeFolder()) return 1;
    Play();
    if (!Write()) return 1;
    if (!options_.quiet) std::cout << PacingReport(options_, milestones_, summary_.Values()).Summary();
    return 0;
}

bool Simulation::MakeFolder() const {
    std::error_code error;
    std::filesystem::create_directories(options_.out, error);
    if (error) std::cerr << "error: cannot create " << options_.out << ": " << error.message() << "\n";
    return !error;
}

void Simulation::Play() {
    SimGame game(options_);
    if (options_.trace) game.TraceTo((std::filesystem::path(options_.out) / "trace.txt").string());
    // The bot's name must be one that BotSchedule knows; the command line admits just greedy,
    // casual and idle.
    BotSchedule schedule = *BotSchedule::ForBot(options_.bot);
    GreedyPlayer player(options_.Adverts());
    ProgressBar progress(options_.hours, options_.quiet);
    double end = options_.hours * 3600;
    double nextRow = 0;
    // Adds a row for each minute mark not yet written. With 3660 next, a jump to 3800 writes
    // minutes 61, 62 and 63.
    auto sampleBefore = [&](double seconds) {
        for (; nextRow < seconds; nextRow += 60) timeline_.Sample(game, nextRow / 60);
    };
    game.Play(kBootSeconds);
    while (game.Now() < end) {
        // The loop in sampleBefore compares with a strict less-than, so the tiny addition lets in
        // a mark that falls exactly on the present second.
        sampleBefore(game.Now() + 1e-9);
        bool playing = schedule.Playing(game.Now());
        if (playing) {
            game.Play(1);
            // The bot is held back while an advert runs and until its reward is booked, but the
            // game and the records go on.
            if (!game.Watching()) player.Act(game);
        } else {
            // Nothing runs while away: the minutes until the return show the game as it was left.
            double away = std::min(schedule.UntilNextVisit(game.Now()), end - game.Now());
            sampleBefore(game.Now() + away);
            game.Away(away);
            player.Return(game);
        }
        milestones_.Check(game);
        summary_.Check(game, playing);
        progress.Show(game.Now() / 3600);
    }
    // Adds the mark at the very end: a one-hour run has rows for minutes 0 to 60, 61 in all.
    sampleBefore(end + 1e-9);
    summary_.Finish(game, options_.hours);
    progress.Done();
}

bool Simulation::Write() const {
    std::filesystem::path out(options_.out);
    timeline_.WriteCsv((out / "timeline.csv").string());
    milestones_.WriteCsv((out / "milestones.csv").string());
    bool ok = summary_.WriteCsv((out / "summary.csv").string());
    PacingReport(options_, milestones_, summary_.Values()).Write((out / "report.md").string());
    // The plot is given pointers to this object's records, so they have to outlive it.
    PacingPlot plot({{options_.ads, &timeline_, &milestones_}});
    plot.WritePng((out / "pacing.png").string());
    plot.WriteSvg((out / "pacing.svg").string());
    return ok;
}
