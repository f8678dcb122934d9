#pragma once

#include <functional>
#include <string>

// The advert buttons' one pattern: a ready rewarded advert plays and `done` runs when it
// paid; otherwise the tip of its refusal (resting, or "Please wait, AD not ready").
class RewardAd {
public:
    static void Show(const std::string& placement, std::function<void()> done);
};
