/*
 * Holds one wheel segment; before loading it is a Coin reward with value 0 and probability 0.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A segment of the spin wheel.
class RefSpin : public RefRow<RefSpin> {
public:
    int Index = 0;
    ::RewardType RewardType = {};
    int Value = 0;
    int Probability = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
