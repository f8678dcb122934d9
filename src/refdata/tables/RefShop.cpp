/*
 * Fills a shop row, reading the unlock kind and the item kind as two separate enums.
 */
#include "refdata/tables/RefShop.h"

void RefShop::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    ItemId = GetInt("ItemId");
    UnLockType = GetEnum<::UnLockType>("UnLockType");
    ItemType = GetEnum<::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}
