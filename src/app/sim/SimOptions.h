#pragma once

#include <cstdint>
#include <string>

// What `barnstack simulate` was asked for.
struct SimOptions {
    double hours = 1;
    std::string bot = "greedy";  // greedy, casual or idle
    std::string ads = "all";     // all, none, or both side by side
    std::uint32_t seed = 1;
    double fps = 60;
    std::string out = "simulation";
    std::string save;  // empty: a fresh game in memory
    std::string resources;
    bool quiet = false;
    bool trace = false;  // every line the bot plays into trace.txt
    int sweep = 0;       // seeds run side by side; 0 runs one game

    // Whether the bot may watch rewarded adverts.
    bool Adverts() const { return ads != "none"; }
};
