#pragma once

#include <CLI/CLI.hpp>

// A command-line check for a number within [low, high]: a word that is no number is told as
// such ("abc is not a number"), not as out of range.
CLI::Validator NumberIn(double low, double high);
