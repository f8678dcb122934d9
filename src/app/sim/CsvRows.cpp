/*
 * Reads a file line by line and splits at commas, without treating quotes specially.
 */
#include "app/sim/CsvRows.h"

#include <fstream>
#include <sstream>

std::vector<std::vector<std::string>> CsvRows::Read(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        // `a,,b` gives three cells, the middle one empty; `a,b,` gives two.
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}
