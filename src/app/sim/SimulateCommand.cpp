/*
 * Declares the simulate subcommand with its options and their limits, and the action that runs
 * once the command line is parsed. The parser writes into one static set of options, which the
 * action copies before it starts. The action then chooses between a sweep and a single game,
 * prints where the output lies and returns the run's status.
 */
#include "app/sim/SimulateCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/cli/CommandLine.h"
#include "app/cli/NumberIn.h"
#include "app/sim/SimOptions.h"
#include "app/sim/Simulation.h"
#include "app/sim/Sweep.h"

namespace {

// Static because the parser keeps references to these fields after Add has returned; a local there
// would be gone by the time it writes to them.
SimOptions& Options() {
    static SimOptions options;
    return options;
}

}  // namespace

void SimulateCommand::Add(CommandLine& cli, const char* program) {
    SimOptions& o = Options();
    auto run = [program](const AppOptions& app) {
        // Copied when the command runs; a copy taken while Add builds the lambda would hold only
        // the defaults.
        SimOptions options = Options();
        options.resources = app.resources;
        // Both advert modes are two games: they run side by side as a sweep of one seed.
        if (options.ads == "both") options.sweep = std::max(options.sweep, 1);
        // With both advert modes and no sweep asked for, the count has gone from 0 to 1 and takes
        // the Sweep path; a count of 8 stays 8.
        int status = options.sweep > 0 ? Sweep(options).Run(program) : Simulation(options).Run();
        if (status == 0 && !options.quiet)
            std::cout << "Timeline, milestones, summary, report and plot: "
                      << std::filesystem::absolute(options.out).string() << "\n";
        return status;
    };
    CLI::App& sim = cli.Add("simulate", "play the game headless with a bot and report its pacing",
                            CommandLine::LoggingToStderr(CommandLine::NeedingResources(run)));
    cli.AddResourcesOption(sim);
    // Required, so the default of one hour in SimOptions does not come into play from the command
    // line.
    sim.add_option("--hours", o.hours, "simulated hours to play")
        ->required()
        ->check(NumberIn(0.001, 10000.0));
    sim.add_option("--bot", o.bot, "who plays: greedy, casual or idle")
        ->check(CLI::IsMember({"greedy", "casual", "idle"}))
        ->capture_default_str();
    sim.add_option("--ads", o.ads,
                   "rewarded adverts: all the budget allows when they pay, none, or both side by side")
        ->check(CLI::IsMember({"all", "none", "both"}))
        ->capture_default_str();
    sim.add_flag("--trace", o.trace, "write every line the bot plays and its answer into trace.txt");
    sim.add_option("--seed", o.seed, "the seed of every random pick")->capture_default_str();
    sim.add_option("--fps", o.fps, "frames a second")->check(NumberIn(1, 240))->capture_default_str();
    sim.add_option("--out", o.out, "folder for the timeline, milestones, report and plot")
        ->type_name("DIR")
        ->capture_default_str();
    sim.add_option("--save", o.save, "start from this save instead of a fresh game")->type_name("PATH");
    sim.add_flag("--quiet", o.quiet, "no progress bar and no summary");
    // The range starts at 1; a single game is asked for by leaving the option out, which keeps the
    // count at 0.
    sim.add_option("--sweep", o.sweep, "run this many seeds in parallel and report their spread")
        ->check(NumberIn(1, 1000));
}
