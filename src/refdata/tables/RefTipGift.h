/*
 * Holds one gift-tip row; its type is None until LoadByLine reads the column.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A gift tip.
class RefTipGift : public RefRow<RefTipGift> {
public:
    int Index = 0;
    ::TipGiftType TipGiftType = {};
    std::string Desc;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
