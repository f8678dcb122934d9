/*
 * Holds one boost row; before loading, its type is Boost_x2 (value 0) while Multiple is 0, so the
 * defaults describe no usable boost.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A boost item: its timer, multiplier and duration.
class RefBoost : public RefRow<RefBoost> {
public:
    int Index = 0;
    ::BoostType BoostType = {};
    float Multiple = 0.0f;
    int Time = 0;
    std::string IconStr;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
