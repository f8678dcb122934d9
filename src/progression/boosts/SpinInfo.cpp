/*
 * Works out a segment's amount afresh on each call, so Coin follows the current income: a Value of
 * 60 at 50 per second gives 3000. Item reports 1, but GetReward adds nothing for it.
 */
#include "progression/boosts/SpinInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "refdata/tables/RefSpin.h"

double SpinInfo::GetRewardValue() const {
    switch (refSpin->RewardType) {
        case RewardType::Coin: return FactoryMgr::Instance().FactorysPerSecondIncome * refSpin->Value;
        case RewardType::Item: return 1;
        case RewardType::Diamond: return refSpin->Value;
    }
    return 0;
}

void SpinInfo::GetReward() const {
    if (refSpin->RewardType == RewardType::Coin) CurrencyMgr::Instance().AddCoin(GetRewardValue());
    if (refSpin->RewardType == RewardType::Diamond) CurrencyMgr::Instance().AddDiamond(GetRewardValue());
}
