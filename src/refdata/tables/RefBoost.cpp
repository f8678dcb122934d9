/*
 * Fills a boost row, passing the line to the base before reading columns by name.
 */
#include "refdata/tables/RefBoost.h"

void RefBoost::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    BoostType = GetEnum<::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}
