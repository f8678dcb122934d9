#pragma once

#include <optional>
#include <string>

#include "platform/ads/IAdNetwork.h"

namespace engine {

struct ShowingAd {
    AdUnit unit;
    std::string placement;
    float secondsLeft;
};

// A network whose adverts play on the game's own screen: the interface draws what is showing
// and lets the player close it.
class IAdScreen {
public:
    virtual ~IAdScreen() = default;
    virtual const std::optional<ShowingAd>& Showing() const = 0;
    // Ends the showing advert now, without its reward. False when none is showing.
    virtual bool CloseEarly() = 0;
};

}  // namespace engine
