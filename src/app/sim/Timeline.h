#pragma once

#include <string>
#include <vector>

class SimGame;

// One row a simulated minute: what a designer plots to see the pacing.
class Timeline {
public:
    struct Row {
        double minutes;
        double cash;
        double diamonds;
        double income;
        int world;
        int factory;
        int floorsUnlocked;
        int highestFloorLevel;
        std::string animals;  // "card:count" pairs of the current factory, ";"-separated
        double boostMul;
        int adverts;
    };

    void Sample(const SimGame& game, double minutes);
    const std::vector<Row>& Rows() const { return rows_; }
    void WriteCsv(const std::string& path) const;
    // A timeline written by WriteCsv; rows it cannot read are left out.
    static Timeline ReadCsv(const std::string& path);

private:
    std::vector<Row> rows_;
};
