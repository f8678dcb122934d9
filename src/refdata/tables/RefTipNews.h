/*
 * Holds one news row, with both texts empty until LoadByLine runs.
 */
#pragma once

#include <string>

#include "refdata/parser/RefRow.h"

// A news tip.
class RefTipNews : public RefRow<RefTipNews> {
public:
    int Index = 0;
    std::string Title;
    std::string Desc;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
