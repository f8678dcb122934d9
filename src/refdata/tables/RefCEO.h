#pragma once

#include <string>

#include "refdata/parser/RefRow.h"

// A CEO that can be hired.
class RefCEO : public RefRow<RefCEO> {
public:
    int Index = 0;
    std::string Name;
    std::string Skills;  // skill keys, split by the CEO manager
    int Probability = 0;
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
