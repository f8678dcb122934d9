/*
 * Fills a guide-tip row from its parsed line.
 */
#include "refdata/tables/RefTipGuide.h"

void RefTipGuide::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    TipGuideType = GetEnum<::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<::TipGuildShowType>("TipGuildShowType");
    // Read as a float, so fractions of a second are kept.
    Time = GetFloat("Time");
}
