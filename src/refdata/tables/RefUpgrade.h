/*
 * Holds one row of the upgrade table, with each field starting at zero or empty until LoadByLine
 * fills it from a parsed row.
 */
#pragma once

#include <string>

#include "refdata/tables/EconomyEnums.h"
#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A global upgrade (research).
class RefUpgrade : public RefRow<RefUpgrade> {
public:
    int Index = 0;
    int WorldID = 0;
    ::UpgradeType UpgradeType = {};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int BaseCost = 0;
    float Profit = 0.0f;
    ::ProfitType ProfitType = {};
    int Max = 0;
    float GrindRate = 0.0f;

    // Rows are keyed by Index; WorldID is an ordinary column.
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
