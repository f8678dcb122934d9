/*
 * Builds the command line of the program and runs the chosen subcommand. Every subcommand's
 * options write into one shared AppOptions owned by the CommandLine, and the runner registered
 * with the subcommand works from those options. Nothing is parsed while the subcommands are being
 * added; that waits for the final Run, so all of them must be in place by then.
 */
#include <CLI/CLI.hpp>

#include "app/cli/CommandLine.h"
#include "app/console/ConsoleApp.h"
#include "app/cli/NumberIn.h"
#include "app/cli/SaveCli.h"
#include "app/cli/ResourceFolder.h"
#include "app/cli/TableLint.h"
#include "app/sim/HeadlessDemo.h"
#include "app/sim/SimulateCommand.h"
#include "app/cli/WindowPlay.h"

namespace {

// Without a display (and without --screenshot) there is no window to play in: the headless demo.
int Play(const AppOptions& options) {
    // A screenshot request goes to RunPlay even with --headless, because RunPlay can draw
    // offscreen. So "play --headless --screenshot a.png" saves a picture, while "play --headless"
    // alone runs the demo.
    if (!options.screenshot.empty() || (!options.headless && HasDisplay())) return RunPlay(options);
    return RunHeadlessDemo(options);
}

int Lint(const AppOptions& options) { return RunLint(ResourceFolder::Resolve(options.resources).string()); }

}  // namespace

// Every subcommand is added here the same way: name, one-line description, runner, then its
// own options on the returned CLI::App.
int main(int argc, char** argv) {
    CommandLine cli;
    // Must stay a reference: the options below are bound to these very fields, and a copy would
    // leave the runners with the defaults.
    AppOptions& o = cli.Options();
    using C = CommandLine;

    CLI::App& play = cli.Add("play", "play the game in a window (the headless demo without a display)",
                             C::LoggingToStderr(C::NeedingResources(Play)));
    cli.AddGameOptions(play);
    play.add_flag("--headless", o.headless, "never open a window");
    play.add_option("--screenshot", o.screenshot, "play --after seconds, save the screen as a PNG, quit")
        ->type_name("FILE");
    // The check rejects a value outside 0 to 3600 while parsing, before the runner starts. 0 is
    // allowed and gives the first frame.
    play.add_option("--after", o.after, "seconds of play before the screenshot (default 3)")
        ->type_name("SECONDS")
        ->check(NumberIn(0, 3600));
    cli.AddSizeOptions(play);

    CLI::App& console = cli.Add("console", "run the game headless, driven by debug-console commands",
                                C::NeedingResources(RunConsole));
    cli.AddGameOptions(console);
    console.add_option("--script", o.script, "read commands from FILE instead of standard input")
        ->type_name("FILE");
    console.add_flag("--strict", o.strict,
                     "exit 1 when any line answers error: (a malformed command or reading)");
    console.add_flag("--window", o.window,
                     "draw the game (offscreen without a display) for `screenshot FILE`");
    cli.AddSizeOptions(console);

    CLI::App& lint =
        cli.Add("lint", "check the design tables and print each finding", C::NeedingResources(Lint));
    cli.AddResourcesOption(lint);

    SimulateCommand::Add(cli, argv[0]);
    CLI::App& exporting = cli.Add("export", "print the save as one line of text", SaveCli::Export);
    // Shares its field with the --save option of import below, so both commands name the save file
    // the same way.
    exporting.add_option("--save", o.savePath, "the save file (default: $XDG_DATA_HOME/barnstack/save.db)")
        ->type_name("PATH");
    CLI::App& importing =
        cli.Add("import", "replace the save by an exported text; the current save is backed up first",
                SaveCli::Import);
    // Positional and required: import without a source is a usage error and never reaches the
    // runner that replaces the save.
    importing.add_option("source", o.importSource, "the text, or a file holding it")
        ->type_name("TEXT|FILE")
        ->required();
    importing.add_option("--save", o.savePath, "the save file (default: $XDG_DATA_HOME/barnstack/save.db)")
        ->type_name("PATH");

    return cli.Run(argc, argv);
}
