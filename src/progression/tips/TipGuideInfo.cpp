/*
 * Holds one guide hint's countdown, its stored click count and whether it is still wanted. The
 * group ticks it until canUse is set, then Use shows it and Recycle starts the countdown again. A
 * click retires it, and Reset makes it wanted again.
 */
#include "progression/tips/TipGuideInfo.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "progression/tips/TipGuide.h"
#include "refdata/tables/RefTipGuide.h"

TipGuideInfo::TipGuideInfo(TipGuide* group, const RefTipGuide* row)
    : TipInfo(TipType::Guide), tipGuide(group), refTipGuide(row) {
    m_showCount = StoredValue::Count(SaveKey::Fill(SaveKey::kTipGuideCount, {row->Index}));
    // With nothing stored the default is true, so a new hint starts out wanted.
    m_isShow = LocalSave::GetBool(SaveKey::Fill(SaveKey::kTipGuideShown, {row->Index}), true);
    canUse = false;
    curTime = row->Time;
}

void TipGuideInfo::SetShowCount(int value) {
    m_showCount = value;
    LocalSave::SetInt(SaveKey::Fill(SaveKey::kTipGuideCount, {refTipGuide->Index}), value);
}

void TipGuideInfo::SetIsShow(bool value) {
    m_isShow = value;
    LocalSave::SetBool(SaveKey::Fill(SaveKey::kTipGuideShown, {refTipGuide->Index}), value);
}

void TipGuideInfo::Use() {
    canUse = false;
    tipGuide->ChangeShowCount(1);
    tipGuide->ShowTip(this);
}

// Unlike the base method, this leaves canUse false: the hint must sit through its countdown again.
void TipGuideInfo::Recycle() {
    curTime = refTipGuide->Time;
    if (tipGuide->TakeBack(this)) tipGuide->ChangeShowCount(-1);
}

// A row without a countdown (Time 0) never becomes usable this way, only by a reset.
void TipGuideInfo::m_Update(float deltaTime) {
    if (!m_isShow || canUse || curTime <= 0) return;
    curTime -= deltaTime;
    if (curTime <= 0) {
        canUse = true;
        curTime = 0;
    }
}

// Skips whatever is left of the countdown, since canUse is set directly.
void TipGuideInfo::Reset() {
    canUse = true;
    SetIsShow(true);
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int) const {
    return isBtnIcon ? "tip!03" : refTipGuide->IconStr;
}

void TipGuideInfo::Click() {
    // Must precede the message: the group's reset does nothing while any hint is still wanted.
    SetIsShow(false);
    SetShowCount(StoredValue::Increment(m_showCount));
    // Only a first click asks for a reset. A second click brings the count to 2, and IsCanReset
    // then refuses this hint.
    if (m_showCount == 1) Send::SendMsg(SendType::TryResetTipGuide);
}

int TipGuideInfo::Index() const { return refTipGuide->Index; }

const std::string& TipGuideInfo::Desc() const { return refTipGuide->Desc; }

namespace {

// A static inside a function is built on first use, so setting the query doesn't depend on
// initialization order between source files.
std::function<bool()>& ResearchReady() {
    static std::function<bool()> query;
    return query;
}

}  // namespace

void TipGuideInfo::SetResearchReady(std::function<bool()> query) { ResearchReady() = std::move(query); }

bool TipGuideInfo::CheckCanUse() const {
    switch (refTipGuide->TipGuideType) {
        case TipGuideType::Upgrade: {
            FactoryMgr& factories = FactoryMgr::Instance();
            const FactoryInfo* factory = factories.GetFacotryInfoFromID(factories.CurFactoryID());
            return factory && factory->GetCanUpgradeCount() > 0;
        }
        // The first test covers a query not yet set; calling an empty std::function would throw.
        case TipGuideType::Research: return ResearchReady() && ResearchReady()();
        case TipGuideType::Farm: return false;
        default: return true;
    }
}
