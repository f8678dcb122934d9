#pragma once

#include <map>
#include <string>

#include "economy/FloorState.h"

class FloorInfo;

// Tells the unlock moments of the current factory's floors apart, which one message covers:
// a paid unlock, a countdown started, a countdown finished, a countdown skipped. It keeps
// the state each floor was last seen in.
class FloorSoundWatch {
public:
    // The floor with this key when it belongs to the current factory, else null.
    static FloorInfo* CurrentFloor(int floorKey);
    // Records every floor of the current factory; returns "unlock" when one began a countdown
    // since it was last seen, else "".
    std::string Scan();
    // The sound of a floor that just reached its first level.
    std::string Unlocked(int floorKey);

private:
    std::map<int, FloorState> seen_;
};
