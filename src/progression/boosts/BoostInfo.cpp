/*
 * Holds one item's charge count and turns spent charges into seconds on the timer of its boost
 * type. Add and Use both change the count through SetBoostBackpack, which keeps the field, the
 * stored value and the BoostBackpackChange message in step.
 */
#include "progression/boosts/BoostInfo.h"

#include <string>

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "platform/core/Log.h"
#include "progression/boosts/BoostMgr.h"
#include "refdata/tables/RefBoost.h"

namespace {

std::string BackpackKey(int index) { return SaveKey::Fill(SaveKey::kBoostBackpack, {index}); }

}  // namespace

BoostInfo::BoostInfo(const RefBoost& row) : refBoost(&row), index(row.Index) {
    m_boostBackpack = StoredValue::Count(BackpackKey(index));
}

void BoostInfo::SetBoostBackpack(int value) {
    m_boostBackpack = value;
    LocalSave::SetInt(BackpackKey(index), value);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Add(bool) { SetBoostBackpack(StoredValue::Increment(m_boostBackpack)); }

void BoostInfo::Use(int count) {
    // A negative count would add charges and take time off the timer.
    if (count < 0 || count > m_boostBackpack) {
        engine::Log::Error("Not much boost_" + std::to_string(index));
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    // The product is formed in 64 bits, so a large count cannot overflow int; 3 charges of 600
    // seconds add 1800.
    BoostMgr::Instance().AddTime(refBoost->BoostType, static_cast<std::int64_t>(refBoost->Time) * count);
}
