/*
 * Fills a level's row with its fractional conveyor speed.
 */
#include "refdata/tables/RefProduct.h"

void RefProduct::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Lv = GetInt("Lv");
    Speed = GetFloat("Speed");
}
