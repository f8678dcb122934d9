#include "ui/items/CEOSkillText.h"

#include "frame/text/NumberFormat.h"
#include "progression/research/CEOInfo.h"
#include "refdata/tables/RefCEOSkill.h"
#include "refdata/tables/RefLanguage.h"

std::string CEOSkillText::Lines(const CEOInfo& info) {
    std::string out;
    for (const RefCEOSkill* skill : info.skillList) {
        if (!skill) continue;
        double v = static_cast<double>(static_cast<float>(info.Lv()) * skill->Add);
        // The first skill type counts minutes; the others are shares shown as percents.
        if (static_cast<int>(skill->CEOSkillType) != 0) v *= 100;
        // One decimal at most: -0.2 at level 1 reads "-20", not -19.999998.
        std::string value = (v >= 0 ? "+" : "") + NumberFormat::Format(v, "0.#");
        out += (out.empty() ? "" : "\n") + RefLanguage::GetValueParam(skill->Desc, {value});
    }
    return out;
}
