/*
 * Passes the placement and the callback on to the advert manager.
 */
#include "ui/framework/RewardAd.h"

#include "ads/AdManager.h"

void RewardAd::Show(const std::string& placement, std::function<void()> done) {
    AdManager::Instance().TryShowRewardAD(placement, std::move(done));
}
