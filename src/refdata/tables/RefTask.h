/*
 * Holds one task row; before loading, its type is Nothing and its condition 0.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A task that gates shop items.
class RefTask : public RefRow<RefTask> {
public:
    int TaskId = 0;
    ::TaskType TaskType = {};
    int Condition = 0;

    std::string GetFirstKeyName() const override { return "TaskId"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
