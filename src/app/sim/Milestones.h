#pragma once

#include <string>
#include <vector>

class SimGame;

// The moments that tell the pacing: the first upgrade, each floor built, the first hatch and
// merge, each new card, factory, world, CEO and prestige, in the order they happened.
class Milestones {
public:
    struct Milestone {
        double seconds;
        std::string name;  // "floor 2", "card 3", "factory 2", …
    };

    // Looks at the game once a second and notes what is new.
    void Check(const SimGame& game);
    const std::vector<Milestone>& List() const { return list_; }
    // Seconds at which `name` was first reached; negative when never.
    double TimeOf(const std::string& name) const;
    void WriteCsv(const std::string& path) const;
    // The milestones WriteCsv wrote.
    static Milestones ReadCsv(const std::string& path);

private:
    void First(const SimGame& game, const char* query, double atLeast, const char* name, bool& done);
    void Count(const SimGame& game, const char* query, const char* name, int& seen);
    void Note(double seconds, std::string name);

    std::vector<Milestone> list_;
    bool upgraded_ = false;
    bool hatched_ = false;
    bool merged_ = false;
    int nextFloor_ = 1;
    int card_ = 1;
    int factory_ = 1;
    int world_ = 0;
    int ceos_ = 0;
    int prestiges_ = 0;
};
