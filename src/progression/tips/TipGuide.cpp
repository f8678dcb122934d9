/*
 * Brings out one random guide hint per interval and revives hints once none is wanted. Both the
 * shared clock and the hints' own countdowns pause while the group is full or no hint is wanted.
 */
#include "progression/tips/TipGuide.h"

#include "frame/core/GameRandom.h"
#include "frame/core/Send.h"
#include "progression/tips/TipGuideInfo.h"
#include "refdata/tables/RefTipGuide.h"

void TipGuide::InitMsg() {
    subscriptions_.Add(SendType::TryResetTipGuide, this, &TipGuide::OnTryResetTipGuide);
}

void TipGuide::ClearMsg() { subscriptions_.Clear(); }

void TipGuide::InitDic() {
    for (const auto& [index, row] : RefTipGuide::cacheMap)
        if (row->TipGuideType != TipGuideType::Farm)
            infoList.push_back(std::make_unique<TipGuideInfo>(this, row.get()));
}

void TipGuide::m_Update(float deltaTime) {
    if (curShowCount >= maxShowCount || !IsCanShow()) return;
    // Countdowns run before the pick, so a hint that becomes usable in this frame can come out in
    // it.
    for (const auto& tip : infoList) tip->m_Update(deltaTime);
    curRandomTime += deltaTime;
    if (curRandomTime < randomTime) return;
    curRandomTime = 0;
    ShowRandomGuide();
}

void TipGuide::ShowRandomGuide() {
    ready_.clear();
    for (std::size_t i = 0; i < infoList.size(); ++i) {
        TipGuideInfo* tip = At(i);
        // If the last hint is the only one ready, nothing comes out and the next try waits a full
        // randomTime.
        if (tip != lastGuideInfo && tip->canUse && tip->CheckCanUse() && tip->IsShow()) ready_.push_back(tip);
    }
    if (ready_.empty()) return;
    lastGuideInfo = ready_[GameRandom::Instance().Range(0, static_cast<int>(ready_.size()))];
    // Use also counts and shows the hint, so nothing follows here.
    lastGuideInfo->Use();
}

bool TipGuide::IsCanShow() const {
    for (std::size_t i = 0; i < infoList.size(); ++i)
        if (At(i)->IsShow()) return true;
    return false;
}

void TipGuide::OnTryResetTipGuide(const MsgArgs&) {
    if (IsCanShow()) return;
    for (const auto& tip : infoList)
        if (tip->IsCanReset()) tip->Reset();
}

TipGuideInfo* TipGuide::At(std::size_t i) const { return static_cast<TipGuideInfo*>(infoList[i].get()); }
