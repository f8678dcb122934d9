#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/cli/AppOptions.h"

namespace CLI {
class App;
}

// The program's command line, parsed with CLI11. Each subcommand is added with its runner and
// then given its own options on the returned CLI::App; with no subcommand `play` runs.
// `--help` (on the program and on each subcommand) prints usage on stdout and exits 0;
// `--version` prints the version; anything not understood is named on stderr with exit 2.
class CommandLine {
public:
    using Runner = std::function<int(const AppOptions&)>;

    CommandLine();
    ~CommandLine();

    CLI::App& Add(const std::string& name, const std::string& description, Runner runner);
    // The options of a game run (--save, --memory, --seed, --resources) on `command`.
    void AddGameOptions(CLI::App& command);
    void AddResourcesOption(CLI::App& command);
    // --width and --height of the window, for a look at other phones' shapes.
    void AddSizeOptions(CLI::App& command);
    AppOptions& Options() { return options_; }

    // Parses and runs the chosen subcommand; returns the exit status.
    int Run(int argc, char** argv);

    // Runs `runner` only when the chosen content folder is usable, else says why and gives 1.
    static Runner NeedingResources(Runner runner);
    // Runs `runner` with warnings and errors of the log echoed on stderr.
    static Runner LoggingToStderr(Runner runner);

private:
    int Parse(int argc, char** argv);

    std::unique_ptr<CLI::App> app_;
    AppOptions options_;
    std::map<std::string, Runner> runners_;
};
