/*
 * Builds a floor's console query names and divides its gain by its product time, giving 0 when
 * that time reads as 0.
 */
#include "app/sim/SimFloors.h"

#include "app/sim/SimGame.h"

std::string SimFloors::Floor(int id, const char* field) {
    return "floor." + std::to_string(id) + "." + field;
}

double SimFloors::Rate(const SimGame& game, int id) {
    double seconds = game.Num(Floor(id, "producttime"));
    return seconds > 0 ? game.Num(Floor(id, "gain")) / seconds : 0;
}
