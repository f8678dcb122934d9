/*
 * Fills a global-upgrade row, its currency and bonus channel read as enums.
 */
#include "refdata/tables/RefUpgrade.h"

void RefUpgrade::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    UpgradeType = GetEnum<::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<::ProfitType>("ProfitType");
    Max = GetInt("Max");
    // A float here, whereas RefFloor reads its GrindRate as an integer.
    GrindRate = GetFloat("GrindRate");
}
