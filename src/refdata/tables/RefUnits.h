#pragma once

#include <string>

#include "refdata/parser/RefRow.h"

// One big-number suffix: key 0 for thousands, 1 for millions, and so on.
class RefUnits : public RefRow<RefUnits> {
public:
    int UnitsID = 0;
    std::string Part;

    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
