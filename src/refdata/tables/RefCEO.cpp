/*
 * Fills a CEO row from its parsed line.
 */
#include "refdata/tables/RefCEO.h"

void RefCEO::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    Name = GetString("Name");
    // Kept as one unsplit string; nothing here checks that the skill keys in it exist.
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    BuildingName = GetString("BuildingName");
}
