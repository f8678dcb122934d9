#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the command line chose (see CommandLine): the subcommand and its settings.
struct AppOptions {
    std::string mode = "play";
    std::string savePath;      // empty: the default save file
    bool memoryStore = false;  // the demo and the tests keep nothing on disk
    std::optional<std::uint32_t> seed;
    std::string script;     // console input; empty reads standard input
    bool strict = false;    // console: an error line fails the run
    std::string resources;  // empty: the default content folder (ResourceFolder)
    bool headless = false;
    bool window = false;     // console: drive a window (or, without a display, a memory surface)
    std::string screenshot;  // play: save a PNG of the screen after `after` seconds, then quit
    double after = 3;
    int width = 540;  // play and console --window: the window's (or surface's) size in points
    int height = 960;
    std::string importSource;  // `import`: the save text, or a file holding it
};
