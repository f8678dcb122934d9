/*
 * Fills a factory row, reading ShowZoo as a flag and FactoryType as an enum.
 */
#include "refdata/tables/RefMap.h"

void RefMap::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    MapName = GetString("MapName");
    ShowZoo = GetBool("ShowZoo");
    FactoryType = GetEnum<::FactoryType>("FactoryType");
}
