/*
 * Turns the program's arguments into one AppOptions and hands it to the runner of the chosen
 * subcommand. Setup comes first: each Add stores a runner under its name and returns the CLI11
 * command, whose options write straight into options_. Run then parses, records the subcommand's
 * name in options_.mode and calls the runner found under that mode. Parse answers for whatever
 * ends the program early, so a runner sees options only after a parse without leftovers.
 */
#include "app/cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/cli/NumberIn.h"
#include "app/cli/ResourceFolder.h"
#include "platform/core/Log.h"
#include "platform/core/StderrLogSink.h"

CommandLine::CommandLine()
    : app_(std::make_unique<CLI::App>("Barnstack, an idle and merge game.", "barnstack")) {
    app_->set_version_flag("--version", "barnstack " BARNSTACK_VERSION);
    app_->require_subcommand(0, 1);
    app_->allow_extras();  // named below, as unknown options or stray words
    app_->footer("With no command, `play` runs; `barnstack COMMAND --help` explains one.");
    AddGameOptions(*app_);
}

CommandLine::~CommandLine() = default;

// The returned command belongs to app_. It inherits the program's footer in CLI11, so the footer
// is emptied here to keep that hint out of the subcommand's own help.
CLI::App& CommandLine::Add(const std::string& name, const std::string& description, Runner runner) {
    runners_[name] = std::move(runner);
    CLI::App& command = *app_->add_subcommand(name, description);
    command.allow_extras();
    command.footer("");
    return command;
}

void CommandLine::AddGameOptions(CLI::App& command) {
    command
        .add_option("--save", options_.savePath, "the save file (default: $XDG_DATA_HOME/barnstack/save.db)")
        ->type_name("PATH");
    command.add_flag("--memory", options_.memoryStore, "keep the save in memory only");
    // The seed is stored by a function into an optional, so a run without --seed stays apart from
    // one with `--seed 0`.
    command
        .add_option_function<std::uint32_t>(
            "--seed", [this](std::uint32_t seed) { options_.seed = seed; },
            "make every random pick repeatable")
        ->type_name("N");
    AddResourcesOption(command);
}

void CommandLine::AddResourcesOption(CLI::App& command) {
    command.add_option("--resources", options_.resources, "the content folder (default: see README)")
        ->type_name("DIR");
}

void CommandLine::AddSizeOptions(CLI::App& command) {
    command.add_option("--width", options_.width, "window width in points (default 540)")
        ->type_name("N")
        ->check(NumberIn(64, 8192));
    command.add_option("--height", options_.height, "window height in points (default 960)")
        ->type_name("N")
        ->check(NumberIn(64, 8192));
}

// Gives -1 when the run may go on, else the exit status. CLI::Success is itself a ParseError, so
// it has to be caught first, or --help would end as an error.
int CommandLine::Parse(int argc, char** argv) {
    try {
        app_->parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app_->exit(done);  // --help and --version print on stdout
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "error: %s\nRun `barnstack --help` for usage.\n", e.what());
        return 2;
    }
    // With true the words left over in subcommands are collected too; all of them are named before
    // the run is refused.
    std::vector<std::string> extras = app_->remaining(true);
    for (const std::string& word : extras)
        std::fprintf(stderr, "error: %s %s\n",
                     word.starts_with('-') ? "unknown option" : "unexpected argument", word.c_str());
    if (extras.empty()) return -1;
    std::fprintf(stderr, "Run `barnstack --help` for usage.\n");
    return 2;
}

int CommandLine::Run(int argc, char** argv) {
    if (int status = Parse(argc, argv); status >= 0) return status;
    // At most one subcommand can match, as the parser accepts no more. With none, mode keeps its
    // default, and at() throws unless a runner was added under that name.
    for (const auto& [name, runner] : runners_)
        if (app_->got_subcommand(name)) options_.mode = name;
    return runners_.at(options_.mode)(options_);
}

// The folder is resolved when the wrapper is called, because the options are not parsed yet when
// it is made. The runner gets the options unchanged, so it must resolve the folder itself.
CommandLine::Runner CommandLine::NeedingResources(Runner runner) {
    return [runner](const AppOptions& options) {
        std::filesystem::path folder = ResourceFolder::Resolve(options.resources);
        if (auto problem = ResourceFolder::Problem(folder)) {
            std::fprintf(stderr,
                         "error: no game resources in %s (%s).\n"
                         "Choose the folder with --resources DIR or the BARNSTACK_RESOURCES variable.\n",
                         folder.c_str(), problem->c_str());
            return 1;
        }
        return runner(options);
    };
}

CommandLine::Runner CommandLine::LoggingToStderr(Runner runner) {
    return [runner](const AppOptions& options) {
        engine::StderrLogSink sink(engine::LogLevel::Warning);
        engine::Log::AddSink(&sink);
        int status = runner(options);
        engine::Log::RemoveSink(&sink);
        return status;
    };
}
