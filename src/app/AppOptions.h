#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line: `barnstack [play|console|lint] [--save PATH] [--seed N] [--script FILE]
// [--resources DIR] [--headless]`.
struct AppOptions {
    std::string mode = "play";
    std::string savePath;            // empty: the default save file
    bool memoryStore = false;        // the demo and the tests keep nothing on disk
    std::optional<std::uint32_t> seed;
    std::string script;              // console input; empty reads standard input
    std::string resources;           // empty: the default content folder
    bool headless = false;
    std::vector<std::string> errors;

    static AppOptions Parse(int argc, char** argv);
};
