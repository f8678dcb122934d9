#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The designer's check of the design tables. Loads every table of a resources folder through
// the row classes, exactly as the game reads them, and reports the data errors the game would
// only meet while running: each as "table row column: message", where row is the row's key
// and "-" stands for the whole table or row.
class TableLint {
public:
    explicit TableLint(std::filesystem::path resourcesDir);

    // Every finding, in table order; empty when the tables are sound.
    std::vector<std::string> Run() const;

private:
    std::filesystem::path resourcesDir_;
};

// `barnstack lint`: prints the findings of the tables under `resourcesDir` and a summary line;
// returns 0 when there is none, 1 otherwise.
int RunLint(const std::string& resourcesDir);
