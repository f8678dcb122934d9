#pragma once

#include <optional>
#include <string>

// When a bot plays: greedy all the time, casual 10 minutes every 2 hours, idle 1 minute
// every 8 hours. Away in between, as a phone in a pocket.
struct BotSchedule {
    double session = 0;  // seconds of play a visit; 0 plays all the time
    double period = 0;   // seconds from one visit to the next

    static std::optional<BotSchedule> ForBot(const std::string& bot);
    bool Playing(double seconds) const;
    // Seconds from `seconds` to the next visit.
    double UntilNextVisit(double seconds) const;
};
