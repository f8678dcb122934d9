/*
 * Owns the CEOs, hires them at random and sums their skill values by type for the economy. Hiring
 * ends in CEOInfo::Upgrade, whose CEOUpgrade message leads back here to rebuild the sums. Queries
 * read those cached sums, so a level changed without the message shows only after the next
 * RefreshAddition.
 */
#include "progression/research/CEOMgr.h"

#include "economy/BonusChannels.h"
#include "economy/CurrencyMgr.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "refdata/tables/RefCEO.h"
#include "refdata/tables/RefCEOSkill.h"

void CEOMgr::Init() {
    m_hireCount = StoredValue::Count(SaveKey::kHireCeoCount);
    InitList();
    BonusChannels::SetTypeAddition(
        [](CEOSkillType type) { return CEOMgr::Instance().GetTypeAddition(type); });
    // Registered before the factory registry's handler, so the sums are fresh when it re-reads them.
    InitMsg();
}

void CEOMgr::InitMsg() { subscriptions_.Add(SendType::CEOUpgrade, this, &CEOMgr::CEOUpgrade); }

void CEOMgr::ClearMsg() { subscriptions_.Clear(); }

void CEOMgr::CEOUpgrade(const MsgArgs&) { RefreshAddition(); }

void CEOMgr::InitList() {
    infoList.clear();
    for (const auto& [index, row] : RefCEO::cacheMap) infoList.push_back(std::make_unique<CEOInfo>(*row));
    RefreshAddition();
}

// Rebuilds from zero so that repeated calls do not pile up. A CEO not yet hired has level 0 and
// adds nothing. Two skills of one type, 0.5 at level 2 and 0.1 at level 3, give 1.3.
void CEOMgr::RefreshAddition() {
    for (auto& [type, value] : additionDic) value = 0;
    for (const auto& info : infoList) {
        for (const RefCEOSkill* skill : info->skillList)
            additionDic[skill->CEOSkillType] += skill->Add * static_cast<float>(info->Lv());
    }
}

void CEOMgr::SetHireCount(int value) {
    m_hireCount = value;
    LocalSave::SetInt(SaveKey::kHireCeoCount, value);
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    auto it = additionDic.find(type);
    return it == additionDic.end() ? 0.0f : it->second;
}

// A nonzero id sets the price by itself: id 3 costs 60 whatever the hire count. With id 0 and two
// paid hires so far, the price is 40.
double CEOMgr::GetHireCost(int buidingID) const {
    int n = buidingID != 0 ? buidingID : m_hireCount;
    return HIRE_PRICE_STEP * n;
}

bool CEOMgr::CanHire(int buidingID) const {
    return GetHireCost(buidingID) <= CurrencyMgr::Instance().Diamond();
}

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList)
        if (info->Lv() < 1) return true;
    return false;
}

// Candidates are gathered before payment, so nothing is charged when everyone is hired. A hire
// with fix leaves the count alone, and so the next price too.
void CEOMgr::RandomHire(bool fix) {
    if (!fix && !CanHire(0)) return;
    std::vector<CEOInfo*> candidates;
    for (const auto& info : infoList)
        if (info->Lv() < 1) candidates.push_back(info.get());
    if (candidates.empty()) return;
    if (!fix) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        // The price is read before the count grows: the first hire is free.
        currency.SetDiamond(currency.Diamond() - GetHireCost(0));
        SetHireCount(StoredValue::Increment(m_hireCount));
    }
    // Upgrade is told it is free because any payment was already taken above.
    ChooseHire(candidates)->Upgrade(true);
}

// Needs at least one candidate. RandomHire raises the count before calling, so 1 here means the
// first paid hire is under way. Candidates keep the order of infoList, which makes comparing the
// two fronts enough.
CEOInfo* CEOMgr::ChooseHire(const std::vector<CEOInfo*>& candidates) const {
    // The first paid hire always brings the table's first CEO, when it is still free to hire.
    if (m_hireCount == 1 && candidates.front() == infoList.front().get()) return candidates.front();
    std::vector<int> weights;
    std::int64_t sum = 0;  // wide: table weights may add up past the largest int
    for (const CEOInfo* info : candidates) {
        weights.push_back(info->refCEO.Probability);
        sum += info->refCEO.Probability;
    }
    // With no positive total there is nothing to roll against, so the last candidate is taken.
    if (sum <= 0) return candidates.back();
    return candidates[WeightedPick(
        weights, ToolMgr::RangeWithMax(1, static_cast<int>(std::min<std::int64_t>(sum, INT_MAX))))];
}

// With weights 10, 30 and 60, a roll of 10 gives position 0, 11 to 40 give 1, and 41 to 100 give
// 2. Rolls start at 1, so a leading weight of 0 is not picked.
std::size_t CEOMgr::WeightedPick(const std::vector<int>& weights, int r) {
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) return i;
    }
    return weights.empty() ? 0 : weights.size() - 1;
}

// Searches by the table's Index, not by position in infoList; null when no CEO has it.
CEOInfo* CEOMgr::GetInfo(int index) const {
    for (const auto& info : infoList)
        if (info->refCEO.Index == index) return info.get();
    return nullptr;
}
