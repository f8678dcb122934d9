#pragma once

#include <functional>
#include <string>

namespace engine {

// The advert units a network serves, in the game's request order.
enum class AdUnit : int { Interstitial = 0, Rewarded = 1, Banner = 2 };

enum class AdNotice : int { Started, Loaded, LoadFailed, Opened, FailedToShow, Closed, RewardEarned };

struct AdNotification {
    AdNotice notice = AdNotice::Started;
    AdUnit unit = AdUnit::Interstitial;
    std::string message;  // the network's error text for LoadFailed and FailedToShow
};

// An advert network: loads and shows one advert per unit and reports what happened. A real
// network may report from any thread, so the game hands each notification over to its main
// thread before acting on it.
class IAdNetwork {
public:
    using Sink = std::function<void(AdNotification)>;

    virtual ~IAdNetwork() = default;
    virtual std::string Name() const = 0;
    // Starts the network for `appId`; it reports Started through `sink` once ready. A second
    // Start forgets every advert of the first and reports to the new sink only.
    virtual void Start(const std::string& appId, Sink sink) = 0;
    virtual void Load(AdUnit unit, const std::string& unitId) = 0;
    virtual void Show(AdUnit unit, const std::string& placement) = 0;
};

}  // namespace engine
