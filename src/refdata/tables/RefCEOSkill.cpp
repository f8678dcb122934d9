/*
 * Fills a skill row, turning the CEOSkillType cell into its enum value by name.
 */
#include "refdata/tables/RefCEOSkill.h"

void RefCEOSkill::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}
