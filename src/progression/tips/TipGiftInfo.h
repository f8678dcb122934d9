#pragma once

#include "progression/tips/TipInfo.h"

class RefTipGift;
class TipGift;

// A gift chest: cash, or a golden product to sell. Gift tips are never stored.
class TipGiftInfo : public TipInfo {
public:
    TipGiftInfo(TipGift* group, const RefTipGift* row);

    void Recycle() override;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    int Index() const override;
    const std::string& Desc() const override;

    // Cash the chest pays: income per second × 10..29 × 3 (gold) or × 0.3 (cash), drawn anew.
    double GetRewardCount() const;

    TipGift* tipGift;
    const RefTipGift* refTipGift;
};
