#pragma once

#include <string>
#include <vector>

// The cells of a CSV file the simulator wrote, a row each, its header left out. Missing file:
// no rows.
struct CsvRows {
    static std::vector<std::vector<std::string>> Read(const std::string& path);
};
