/*
 * Keeps one CEOInfo per row of the CEO table, sums their skill bonuses by type and hires CEOs by
 * weighted chance. Init loads the saved hire count, builds the list with its sums and gives
 * BonusChannels access to them; each CEOUpgrade message then recomputes the sums. RandomHire
 * gathers the CEOs below level 1, takes payment unless fix is set, and upgrades the one ChooseHire
 * picks.
 */
#include "progression/CEOMgr.h"

#include "economy/BonusChannels.h"
#include "economy/CurrencyMgr.h"
#include "frame/LocalSave.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"

void CEOMgr::Init() {
    m_hireCount = LocalSave::GetInt(HIRE_CEO_COUNT_KEY, 0);
    InitList();
    BonusChannels::SetTypeAddition([](CEOSkillType type) { return CEOMgr::Instance().GetTypeAddition(type); });
    // Registered before the factory registry's handler, so the sums are fresh when it re-reads them.
    InitMsg();
}

void CEOMgr::InitMsg() { Send::RegisterMsg(SendType::CEOUpgrade, this, &CEOMgr::CEOUpgrade); }

void CEOMgr::ClearMsg() { Send::UnregisterMsg(SendType::CEOUpgrade, this, &CEOMgr::CEOUpgrade); }

void CEOMgr::CEOUpgrade(const MsgArgs&) { RefreshAddition(); }

void CEOMgr::InitList() {
    // Destroys the old CEOInfo objects, so pointers got from GetInfo do not outlive a rebuild.
    infoList.clear();
    for (const auto& [index, row] : RefCEO::cacheMap) infoList.push_back(std::make_unique<CEOInfo>(*row));
    RefreshAddition();
}

void CEOMgr::RefreshAddition() {
    // Sums restart from zero, since the loop below adds whole levels: an Add of 0.5 at level 3
    // gives 1.5.
    for (auto& [type, value] : additionDic) value = 0;
    for (const auto& info : infoList) {
        for (const RefCEOSkill* skill : info->skillList)
            additionDic[skill->CEOSkillType] += skill->Add * static_cast<float>(info->Lv());
    }
}

void CEOMgr::SetHireCount(int value) {
    m_hireCount = value;
    LocalSave::SetInt(HIRE_CEO_COUNT_KEY, value);
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    auto it = additionDic.find(type);
    return it == additionDic.end() ? 0.0f : it->second;
}

double CEOMgr::GetHireCost(int buidingID) const {
    // Zero stands for the current hire count; another number is multiplied by the price step
    // directly.
    int n = buidingID != 0 ? buidingID : m_hireCount;
    return HIRE_PRICE_STEP * n;
}

bool CEOMgr::CanHire(int buidingID) const { return GetHireCost(buidingID) <= CurrencyMgr::Instance().Diamond(); }

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList)
        if (info->Lv() < 1) return true;
    return false;
}

void CEOMgr::RandomHire(bool fix) {
    if (!fix && !CanHire(0)) return;
    std::vector<CEOInfo*> candidates;
    int weightSum = 0;
    for (const auto& info : infoList) {
        if (info->Lv() >= 1) continue;
        candidates.push_back(info.get());
        weightSum += info->refCEO.Probability;
    }
    // Leaves before any diamonds are spent; ChooseHire also needs a non-empty list for front() and
    // back().
    if (candidates.empty()) return;
    if (!fix) {
        CurrencyMgr& currency = CurrencyMgr::Instance();
        // The price is read before the count grows: the first hire is free.
        currency.SetDiamond(currency.Diamond() - GetHireCost(0));
        // Must come before ChooseHire, which recognises the first paid hire by a count of 1.
        SetHireCount(m_hireCount + 1);
    }
    ChooseHire(candidates, weightSum)->Upgrade(true);
}

CEOInfo* CEOMgr::ChooseHire(const std::vector<CEOInfo*>& candidates, int weightSum) const {
    // The first paid hire always brings the table's first CEO, when it is still free to hire.
    if (m_hireCount == 1 && candidates.front() == infoList.front().get()) return candidates.front();
    if (weightSum <= 0) return candidates.back();
    // With weights 10, 30 and 60, a draw of 35 passes the first (10) and stops at the second (40).
    int r = ToolMgr::RangeWithMax(1, weightSum);
    int running = 0;
    for (CEOInfo* info : candidates) {
        running += info->refCEO.Probability;
        if (running >= r) return info;
    }
    return candidates.back();
}

CEOInfo* CEOMgr::GetInfo(int index) const {
    for (const auto& info : infoList)
        if (info->refCEO.Index == index) return info.get();
    return nullptr;
}
