/*
 * Gives a gift chest its icon, text and reward, and hands it back to its group when recycled.
 */
#include "progression/tips/TipGiftInfo.h"

#include "economy/FactoryMgr.h"
#include "frame/core/GameRandom.h"
#include "progression/tips/TipGift.h"
#include "refdata/tables/RefMap.h"
#include "refdata/tables/RefTipGift.h"

TipGiftInfo::TipGiftInfo(TipGift* group, const RefTipGift* row)
    : TipInfo(TipType::Gift), tipGift(group), refTipGift(row) {}

void TipGiftInfo::Recycle() {
    canUse = true;
    // The count drops only if the chest was on the list, so recycling twice lowers it once.
    if (tipGift->TakeBack(this)) tipGift->ChangeShowCount(-1);
}

std::string TipGiftInfo::GetIconStr(bool, int factoryID) const {
    if (refTipGift->TipGiftType != TipGiftType::GoldProduct) return "chest_16";
    const RefMap* map = RefMap::GetRef(factoryID);
    if (!map) return "chest_16";
    switch (map->FactoryType) {
        case FactoryType::Chicken:
        case FactoryType::Cow:
        case FactoryType::Sheep: return "Upgrade_Treasure";
    }
    return "chest_16";
}

int TipGiftInfo::Index() const { return refTipGift->Index; }

const std::string& TipGiftInfo::Desc() const { return refTipGift->Desc; }

// Each call draws again, so a caller that shows and then pays the sum must keep one result. An
// income of 100 and a draw of 20 give 6000 for gold and about 600 for cash.
double TipGiftInfo::GetRewardCount() const {
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    const int times = GameRandom::Instance().Range(10, 30);
    const double mul = refTipGift->TipGiftType == TipGiftType::GoldProduct ? 3.0 : static_cast<double>(0.3f);
    return income * times * mul;
}
