/*
 * Passes the callback to AdManager only when a rewarded advert is ready; otherwise it is dropped
 * after the tip.
 */
#include "ui/RewardAd.h"

#include "ads/AdManager.h"
#include "frame/MessageTip.h"

void RewardAd::Show(const std::string& placement, std::function<void()> done) {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardADReady()) {
        MessageTip::Show(AdManager::AD_NOT_READY_TIP);
        return;
    }
    ads.ShowRewardAD(placement, std::move(done), nullptr);
}
