/*
 * Holds one guide-tip row; the zero defaults are real enumerators, Upgrade and Sigle, so they do
 * not mark a row as unloaded.
 */
#pragma once

#include <string>

#include "refdata/tables/ProgressionEnums.h"
#include "refdata/parser/RefRow.h"

// A guide tip.
class RefTipGuide : public RefRow<RefTipGuide> {
public:
    int Index = 0;
    ::TipGuideType TipGuideType = {};
    std::string IconStr;
    std::string Desc;
    ::TipGuildShowType TipGuildShowType = {};
    float Time = 0.0f;  // seconds before the tip may appear

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
