#pragma once

#include <string>

#include "refdata/tables/EconomyEnums.h"
#include "refdata/parser/RefRow.h"

// One CEO skill and the bonus channel it feeds.
class RefCEOSkill : public RefRow<RefCEOSkill> {
public:
    int Index = 0;
    ::CEOSkillType CEOSkillType = {};
    std::string Desc;
    float Add = 0.0f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RowMap& value, int _line) override;
};
