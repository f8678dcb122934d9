#pragma once

#include <string>

#include "progression/stats/StatKind.h"

// How the statistics window reads a figure: its name, and its value in the player's number
// notation (amounts and counts) or as a duration.
class StatText {
public:
    static std::string Name(StatKind kind);
    static std::string Value(StatKind kind, double value);
    // "45s", "12m 05s", "3h 07m", "2d 05h": the two largest units, whole seconds.
    static std::string Duration(double seconds);
};
