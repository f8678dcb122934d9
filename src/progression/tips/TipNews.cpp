/*
 * Brings out a news tip only while no gift, guide or other news tip is showing, and resets old
 * news once none is wanted.
 */
#include "progression/tips/TipNews.h"

#include "frame/core/Send.h"
#include "progression/tips/TipMgr.h"
#include "progression/tips/TipNewsInfo.h"
#include "refdata/tables/RefTipNews.h"

void TipNews::InitMsg() { subscriptions_.Add(SendType::TryResetTipNew, this, &TipNews::OnTryResetTipNew); }

void TipNews::ClearMsg() { subscriptions_.Clear(); }

void TipNews::InitDic() {
    for (const auto& [index, row] : RefTipNews::cacheMap)
        infoList.push_back(std::make_unique<TipNewsInfo>(this, row.get()));
}

void TipNews::m_Update(float deltaTime) {
    // Time already counted is kept during a pause, so the clock resumes where it stopped.
    if (!TipMgr::Instance().CanShowNews() || !IsCanShow() || curShowCount > 0) return;
    curTime += deltaTime;
    if (curTime < spawnTime) return;
    // Cleared before the pick, so a try that finds no tip also waits a full spawnTime.
    curTime = 0;
    RandomTip();
}

bool TipNews::IsCanShow() const {
    for (std::size_t i = 0; i < infoList.size(); ++i)
        if (At(i)->IsShow()) return true;
    return false;
}

void TipNews::OnTryResetTipNew(const MsgArgs&) {
    if (IsCanShow()) return;
    for (const auto& tip : infoList)
        if (tip->IsCanReset()) tip->Reset();
}

TipNewsInfo* TipNews::At(std::size_t i) const { return static_cast<TipNewsInfo*>(infoList[i].get()); }
