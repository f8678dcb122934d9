/*
 * Fills a sign-in row: day, reward kind and amount.
 */
#include "refdata/tables/RefSign.h"

void RefSign::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Day = GetInt("Day");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardNum = GetInt("RewardNum");
}
