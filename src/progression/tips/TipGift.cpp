/*
 * Puts out gift chests on two separate clocks, one for cash and one for gold. When a clock runs
 * out, the first free chest of the wanted type is marked used, counted and shown; if none is free,
 * that turn is lost. Both clocks stand still while the group is full.
 */
#include "progression/tips/TipGift.h"

#include "economy/BonusChannels.h"
#include "frame/core/GameRandom.h"
#include "progression/tips/TipGiftInfo.h"
#include "refdata/tables/RefTipGift.h"

void TipGift::InitDic() {
    giftTime = baseGiftTime + 10;
    goldTime = baseGoldTime;
    for (const auto& [index, row] : RefTipGift::cacheMap)
        infoList.push_back(std::make_unique<TipGiftInfo>(this, row.get()));
}

void TipGift::m_Update(float deltaTime) {
    if (IsFull()) return;
    curTime += deltaTime;
    if (curTime >= giftTime) {
        curTime = 0;
        giftTime = baseGiftTime;
        RandomTip();
    }
    // Checked again because RandomTip may just have filled the group.
    if (IsFull()) return;
    curGoldTime += deltaTime;
    if (curGoldTime >= goldTime) {
        curGoldTime = 0;
        RandomGold();
    }
}

void TipGift::RandomTip() {
    // With p at 1 every draw passes, so the first chest is cash. firstGift is cleared only once a
    // chest is found.
    const float p = firstGift ? 1.0f : 0.5f;
    const float r = GameRandom::Instance().Range(0.0f, 1.0f);
    TipGiftInfo* tip = FirstOfType(r <= p ? TipGiftType::Cash : TipGiftType::None);
    if (!tip) return;
    firstGift = false;
    tip->Use();
    ChangeShowCount(1);
    ShowTip(tip);
}

void TipGift::RandomGold() {
    // A base of 180 and a profit of 0.2 give 170 seconds.
    goldTime = baseGoldTime - 50.0f * BonusChannels::GetProfit(ProfitType::GoldProduct);
    TipGiftInfo* tip = FirstOfType(TipGiftType::GoldProduct);
    if (!tip) return;
    tip->Use();
    ChangeShowCount(1);
    ShowTip(tip);
}

void TipGift::ChangeShowCount(int n) {
    TipGroup::ChangeShowCount(n);
    if (IsFull()) {
        curTime = 0;
        curGoldTime = 0;
    }
}

TipGiftInfo* TipGift::FirstOfType(TipGiftType type) const {
    for (const auto& tip : infoList) {
        auto* gift = static_cast<TipGiftInfo*>(tip.get());
        // A chest still on screen is not offered twice.
        if (gift->refTipGift->TipGiftType == type && gift->canUse) return gift;
    }
    return nullptr;
}
