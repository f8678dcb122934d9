#pragma once

#include "app/cli/AppOptions.h"

// `barnstack export [--save PATH]` and `barnstack import TEXT|FILE [--save PATH]`: the save as
// one line of text, out and back in, without starting the game.
class SaveCli {
public:
    static int Export(const AppOptions& options);
    static int Import(const AppOptions& options);

private:
    static bool ReadSource(const std::string& source, std::string& text);
};
