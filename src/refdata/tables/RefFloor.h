#pragma once

#include <string>

#include "refdata/tables/EconomyEnums.h"
#include "refdata/parser/RefRow.h"

// One floor of a factory; ten consecutive ids per factory.
class RefFloor : public RefRow<RefFloor> {
public:
    int FloorID = 0;
    int Factory = 0;
    int GrindRate = 0;
    float UnlockTime = 0.0f;  // minutes; a decimal cell reads as 0
    ::FactoryType FactoryType = {};
    int ProductID = 0;
    ::ProductType ProductType = {};
    int TipModel = 0;

    std::string GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
