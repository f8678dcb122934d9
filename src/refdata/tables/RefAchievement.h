/*
 * Holds one achievement row as plain fields, which stay zero, empty or Product until LoadByLine
 * fills them from the columns of the same names.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A per-world achievement.
class RefAchievement : public RefRow<RefAchievement> {
public:
    int Index = 0;
    int WorldID = 0;
    ::AchievementType AchievementType = {};
    std::string Desc;
    int ProductID = 0;
    int Condition = 0;
    float Profit = 0.0f;
    float Difficulty = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
