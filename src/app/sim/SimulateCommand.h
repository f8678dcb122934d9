#pragma once

class CommandLine;

// Adds `barnstack simulate` to the command line.
class SimulateCommand {
public:
    static void Add(CommandLine& cli, const char* program);
};
