/*
 * Copies one parsed row into the fields of a RefWorld.
 */
#include "refdata/tables/RefWorld.h"

void RefWorld::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    // The column is called MapName, unlike the field.
    WorldName = GetString("MapName");
    StartFactory = GetInt("StartFactory");
    EndFactory = GetInt("EndFactory");
}
