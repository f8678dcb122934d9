/*
 * Fills a gift-tip row: index, kind and description text.
 */
#include "refdata/tables/RefTipGift.h"

void RefTipGift::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    TipGiftType = GetEnum<::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}
