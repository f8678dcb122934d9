/*
 * Fills a unit row: its id and suffix text.
 */
#include "refdata/tables/RefUnits.h"

void RefUnits::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}
