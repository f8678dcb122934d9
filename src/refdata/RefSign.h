/*
 * Declares the sign-in row, keyed by the day itself, so a day's reward needs no search.
 */
#pragma once

#include <string>

#include "refdata/ProgressionEnums.h"
#include "refdata/RefRow.h"

// A day of the daily sign-in.
class RefSign : public RefRow<RefSign> {
public:
    int Day = 0;
    ::RewardType RewardType = {};
    int RewardNum = 0;

    std::string GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
