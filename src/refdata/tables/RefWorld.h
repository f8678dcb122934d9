#pragma once

#include <string>

#include "refdata/parser/RefRow.h"

// A world and the range of factory ids it owns.
class RefWorld : public RefRow<RefWorld> {
public:
    int Index = 0;
    int WorldID = 0;
    std::string WorldName;
    int StartFactory = 0;
    int EndFactory = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
