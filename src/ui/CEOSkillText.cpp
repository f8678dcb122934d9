#include "ui/CEOSkillText.h"

#include <array>

#include "frame/TextFormat.h"
#include "progression/CEOInfo.h"
#include "refdata/RefCEOSkill.h"

std::string CEOSkillText::Lines(const CEOInfo& info) {
    std::string out;
    for (const RefCEOSkill* skill : info.skillList) {
        if (!skill) continue;
        // In single precision, as the table's value: 0.1 at level 1 reads "10", not 10.0000001490116.
        float v = static_cast<float>(info.Lv()) * skill->Add;
        // The first skill type counts minutes; the others are shares shown as percents.
        if (static_cast<int>(skill->CEOSkillType) != 0) v *= 100;
        std::string value = (v >= 0 ? "+" : "") + TextFormat::Composite("{0}", std::array<FormatArg, 1>{v});
        const std::array<FormatArg, 1> args{value};
        out += (out.empty() ? "" : "\n") + TextFormat::Composite(skill->Desc, args);
    }
    return out;
}
