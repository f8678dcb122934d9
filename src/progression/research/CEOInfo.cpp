/*
 * Keeps one CEO's level and skills and handles paying for upgrades. The skills are parsed once
 * from the row's comma-separated text, while the level is stored on each change. An upgrade pays
 * first, then raises the level, then posts CEOUpgrade, so listeners read the new level.
 */
#include "progression/research/CEOInfo.h"

#include <charconv>
#include <string_view>

#include "economy/CurrencyMgr.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "platform/core/Log.h"
#include "refdata/tables/RefCEO.h"
#include "refdata/tables/RefCEOSkill.h"

namespace {

// Returns a view into the same text, with only spaces removed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

CEOInfo::CEOInfo(const RefCEO& row) : refCEO(row) {
    m_lv = StoredValue::Level(SaveKey::Fill(SaveKey::kCeoLevel, {row.Index}), MAX_LV);
    ReadSkills();
}

void CEOInfo::ReadSkills() {
    std::string_view rest = refCEO.Skills;
    while (!rest.empty()) {
        std::size_t comma = rest.find(',');
        std::string_view piece = Trim(rest.substr(0, comma));
        // Moves on before the piece is checked, so the continue below cannot loop on a bad piece.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        int key = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), key);
        // from_chars stops at the first character that is not part of the number, so "7a" would
        // pass as 7 without the end check. An empty piece, as in "3,,7", is logged too, while a
        // trailing comma is not.
        if (ec != std::errc() || end != piece.data() + piece.size()) {
            engine::Log::Error("RefCEO " + std::to_string(refCEO.Index) +
                               " skill is not a number: " + std::string(piece));
            continue;
        }
        // Keys without a skill row are left out silently.
        if (const RefCEOSkill* skill = RefCEOSkill::GetRef(key)) skillList.push_back(skill);
    }
}

void CEOInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(SaveKey::Fill(SaveKey::kCeoLevel, {refCEO.Index}), value);
}

// The price rises by 2 per level: with Cost 10, level 1 pays 10, level 2 pays 12 and level 4 pays
// 16.
double CEOInfo::GetCost() const { return static_cast<double>(refCEO.Cost + 2 * m_lv - 2); }

bool CEOInfo::CanUpgrade() const { return GetCost() <= CurrencyMgr::Instance().Diamond(); }

// Hiring also comes through here, as a free step from level 0 to 1.
void CEOInfo::Upgrade(bool free) {
    if (!free && !CanUpgrade()) return;
    if (!free) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        currency.SetDiamond(currency.Diamond() - GetCost());
    }
    SetLv(m_lv + 1);
    Send::SendMsg(SendType::CEOUpgrade);
}

float CEOInfo::GetSkillAddition(const RefCEOSkill& skill) const {
    return skill.Add * static_cast<float>(m_lv);
}

const std::string& CEOInfo::GetName() const { return refCEO.Name; }

const std::string& CEOInfo::GetCEOIcon() const { return refCEO.Icon; }
