#pragma once

#include <string>

class SimGame;

// How the bots name and weigh floors through the console's readings.
struct SimFloors {
    static constexpr int kFloors = 10;  // floors a factory
    static constexpr int kNests = 4;    // spawn nests a factory
    static constexpr int kMaxLevel = 25;

    // "floor.ID.FIELD"
    static std::string Floor(int id, const char* field);
    static int FirstFloor(int factory) { return (factory - 1) * kFloors + 1; }
    // Coin a second the floor makes with an animal on it, whether or not one is there now.
    static double Rate(const SimGame& game, int id);
};
