/*
 * Fills a wheel segment's row, with Probability read as a whole number.
 */
#include "refdata/tables/RefSpin.h"

void RefSpin::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    RewardType = GetEnum<::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}
