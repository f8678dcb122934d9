/*
 * Holds one sign-in day, found by its Day column; the reward defaults to Coin with amount 0.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A day of the daily sign-in.
class RefSign : public RefRow<RefSign> {
public:
    int Day = 0;
    ::RewardType RewardType = {};
    int RewardNum = 0;

    std::string GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
