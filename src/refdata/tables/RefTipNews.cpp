/*
 * Fills a news row: index, title and description text.
 */
#include "refdata/tables/RefTipNews.h"

void RefTipNews::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    Title = GetString("Title");
    Desc = GetString("Desc");
}
