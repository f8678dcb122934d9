#pragma once

#include "progression/tips/TipGroup.h"
#include "refdata/tables/ProgressionEnums.h"

class TipGiftInfo;

// Gift chests on two clocks: a cash chest every giftTime seconds (the first a little later)
// and a gold chest every goldTime seconds, both only while fewer than two are on screen.
class TipGift : public TipGroup {
public:
    TipGift(float baseGift, float baseGold) : baseGiftTime(baseGift), baseGoldTime(baseGold) {}

    void InitDic() override;
    void m_Update(float deltaTime) override;
    // Cash for sure the first time, a coin flip later (between the cash and the "None" row).
    void RandomTip() override;
    // Shortens the next gold interval by the gold-product research, then shows the gold chest.
    void RandomGold();
    // Both clocks start over once the limit is reached.
    void ChangeShowCount(int n) override;

    float curTime = 0;
    float giftTime = 0;
    const float baseGiftTime;
    float curGoldTime = 0;
    float goldTime = 0;
    const float baseGoldTime;
    bool firstGift = true;

private:
    TipGiftInfo* FirstOfType(TipGiftType type) const;
    bool IsFull() const { return curShowCount >= maxShowCount; }
};
