#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/ads/IAdNetwork.h"
#include "platform/ads/IAdScreen.h"

namespace engine {

class FrameLoop;
class FrameClock;

struct SimulatedAdConfig {
    double fillRate = 1;            // share of loads that get an advert, 0..1
    float startSeconds = 0;         // until the network reports Started
    float loadSeconds = 1;          // from a load request to its answer
    float rewardedSeconds = 5;      // a rewarded advert watched to the end
    float interstitialSeconds = 3;  // an interstitial until it closes by itself
    std::string noFillMessage = "No fill";
    std::string showFailMessage = "Advert failed to show";
};

// A test advert network on the frame loop (real time): loads answer after a delay and fill at a
// steady rate (rate 0.5 fills every second load), a rewarded advert pays and closes after a few
// seconds, and a tester can make the next show fail or close the showing advert early.
class SimulatedAdNetwork : public IAdNetwork, public IAdScreen {
public:
    SimulatedAdNetwork(FrameLoop& loop, const FrameClock& clock, SimulatedAdConfig config = {});
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    std::string Name() const override { return "Simulated"; }
    void Start(const std::string& appId, Sink sink) override;
    void Load(AdUnit unit, const std::string& unitId) override;
    void Show(AdUnit unit, const std::string& placement) override;

    void SetFillRate(double rate);
    // How long a rewarded advert plays before it pays and closes.
    void SetRewardedSeconds(float seconds) { config_.rewardedSeconds = seconds; }
    void FailNextShow() { failNextShow_ = true; }
    // Ends the showing advert now: early without its reward, or completed with it. False when
    // no advert is showing.
    bool CloseEarly() override;
    bool Complete();
    // What a window backend draws full screen while an advert runs.
    const std::optional<ShowingAd>& Showing() const override { return showing_; }

    void Update(float seconds);

private:
    struct UnitState {
        std::optional<float> loadLeft;  // a load is on its way
        bool loaded = false;
        bool badUnitId = false;
    };

    UnitState& State(AdUnit unit) { return units_[static_cast<int>(unit)]; }
    void Answer(AdUnit unit, UnitState& state);
    bool TakeFill();
    void Finish(bool rewarded);
    void Notify(AdNotice notice, AdUnit unit, std::string message = {});

    FrameLoop& loop_;
    const FrameClock& clock_;
    int loopId_ = 0;
    SimulatedAdConfig config_;
    Sink sink_;
    std::optional<float> startLeft_;
    std::array<UnitState, 3> units_{};
    std::optional<ShowingAd> showing_;
    double fillCredit_ = 0;
    bool failNextShow_ = false;
};

}  // namespace engine
