/*
 * Holds one shop row; an unloaded one reads as unlock type None and item type TimeWarp, both being
 * value 0.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A shop item and its unlock rule.
class RefShop : public RefRow<RefShop> {
public:
    int ItemId = 0;
    ::UnLockType UnLockType = {};
    ::ItemType ItemType = {};
    int Param = 0;
    int Value = 0;
    std::string Desc;

    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
