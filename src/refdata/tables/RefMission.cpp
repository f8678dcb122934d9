/*
 * Fills a mission row from its parsed line, with three of its columns read as enums and the rest
 * as integers or text.
 */
#include "refdata/tables/RefMission.h"

void RefMission::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    MissionId = GetInt("MissionId");
    MissionType = GetEnum<::MissionType>("MissionType");
    MissionMethod = GetEnum<::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}
