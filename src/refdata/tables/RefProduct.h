/*
 * Holds one level's row; Speed is 0 until LoadByLine has read it.
 */
#pragma once

#include <string>

#include "refdata/parser/RefRow.h"

// Conveyor speed per floor level.
class RefProduct : public RefRow<RefProduct> {
public:
    int Lv = 0;
    float Speed = 0.0f;

    std::string GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
