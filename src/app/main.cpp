/*
 * Declares the subcommands with their runners and options, then lets CommandLine parse the
 * arguments and run the chosen one.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/ConsoleApp.h"
#include "app/HeadlessDemo.h"
#include "app/ResourceFolder.h"
#include "app/TableLint.h"
#include "app/sim/SimulateCommand.h"

namespace {

// Adapts RunLint, which takes a folder as text, to the runner form that receives AppOptions.
int Lint(const AppOptions& options) { return RunLint(ResourceFolder::Resolve(options.resources).string()); }

}  // namespace

// Every subcommand is added here the same way: name, one-line description, runner, then its
// own options on the returned CLI::App.
int main(int argc, char** argv) {
    CommandLine cli;
    // A reference, not a copy: parsed flags must land in the options cli itself owns.
    AppOptions& o = cli.Options();
    using C = CommandLine;

    CLI::App& play = cli.Add("play", "play the game (the default; headless demo until a window exists)",
                             C::LoggingToStderr(C::NeedingResources(RunHeadlessDemo)));
    cli.AddGameOptions(play);
    play.add_flag("--headless", o.headless, "never open a window");

    CLI::App& console = cli.Add("console", "run the game headless, driven by debug-console commands",
                                C::NeedingResources(RunConsole));
    cli.AddGameOptions(console);
    console.add_option("--script", o.script, "read commands from FILE instead of standard input")
        ->type_name("FILE");

    CLI::App& lint =
        cli.Add("lint", "check the design tables and print each finding", C::NeedingResources(Lint));
    // Lint gets just the resources option, not the game options the two commands above share.
    cli.AddResourcesOption(lint);

    SimulateCommand::Add(cli, argv[0]);

    // Parsing happens here, so subcommands have to be added before this call.
    return cli.Run(argc, argv);
}
