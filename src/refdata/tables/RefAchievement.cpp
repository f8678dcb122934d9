/*
 * Fills an achievement row from its parsed line, column by column.
 */
#include "refdata/tables/RefAchievement.h"

void RefAchievement::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    // The leading :: reaches the enum, because inside the class the plain name means the field.
    AchievementType = GetEnum<::AchievementType>("AchievementType");
    Desc = GetString("Desc");
    ProductID = GetInt("ProductID");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
    Difficulty = GetFloat("Difficulty");
}
