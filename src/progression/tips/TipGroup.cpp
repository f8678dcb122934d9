/*
 * Picks random tips for a group and tracks which are on screen. ShowTip and TakeBack touch only
 * the list, so callers pair them with ChangeShowCount.
 */
#include "progression/tips/TipGroup.h"

#include <algorithm>

#include "frame/core/GameRandom.h"
#include "frame/core/Send.h"
#include "progression/tips/TipInfo.h"

TipGroup::~TipGroup() = default;

void TipGroup::Init() {
    InitDic();
    InitMsg();
}

void TipGroup::RandomTip() {
    usable_.clear();
    for (const auto& tip : infoList)
        if (tip->canUse && tip->IsShowTip()) usable_.push_back(tip.get());
    if (usable_.empty()) return;
    // Range leaves out its upper end: three usable tips give index 0, 1 or 2.
    TipInfo* tip = usable_[GameRandom::Instance().Range(0, static_cast<int>(usable_.size()))];
    tip->Use();
    ChangeShowCount(1);
    ShowTip(tip);
}

// Never below zero: a count that went negative would let more tips out than the limit.
void TipGroup::ChangeShowCount(int n) { curShowCount = std::max(0, curShowCount + n); }

void TipGroup::ShowTip(TipInfo* tip) {
    // Listed before the message, so listeners already find it in ShowList.
    showList.push_back(tip);
    Send::SendMsg(SendType::ShowTip, tip);
}

bool TipGroup::TakeBack(const TipInfo* tip) {
    auto it = std::find(showList.begin(), showList.end(), tip);
    if (it == showList.end()) return false;
    showList.erase(it);
    return true;
}
