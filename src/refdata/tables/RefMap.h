/*
 * Holds one factory row; until it is loaded, FactoryType is 0, which matches no enumerator because
 * those start at 1.
 */
#pragma once

#include <string>

#include "refdata/tables/EconomyEnums.h"
#include "refdata/parser/RefRow.h"

// A factory: its map and animal kind.
class RefMap : public RefRow<RefMap> {
public:
    int Index = 0;
    std::string MapName;
    bool ShowZoo = false;
    ::FactoryType FactoryType = {};

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
