/*
 * Plays the part of an advert network with countdown timers. Load and Show only change state and
 * start a timer; Update runs once per frame, counts the timers down and reports through the sink
 * given to Start. A load must have been answered with Loaded before Show can use it, and one
 * advert shows at a time.
 */
#include "platform/headless/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"

namespace engine {

SimulatedAdNetwork::SimulatedAdNetwork(FrameLoop& loop, const FrameClock& clock, SimulatedAdConfig config)
    : loop_(loop), clock_(clock), config_(std::move(config)) {
    SetFillRate(config_.fillRate);
    // Before the game's phases, so the advert facade sees this frame's answers.
    loopId_ = loop_.Add(FramePhase::Input, [this] { Update(clock_.UnscaledDeltaTime()); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() { loop_.Remove(loopId_); }

void SimulatedAdNetwork::Start(const std::string&, Sink sink) {
    // Forgets loads, the showing advert and the fill credit of an earlier start. Even with
    // startSeconds 0, Started arrives from a later Update, not from inside this call.
    sink_ = std::move(sink);
    units_ = {};
    showing_.reset();
    fillCredit_ = 0;
    failNextShow_ = false;
    startLeft_ = config_.startSeconds;
}

void SimulatedAdNetwork::Load(AdUnit unit, const std::string& unitId) {
    UnitState& state = State(unit);
    // One load per unit: a repeat while one is under way or an advert is ready does not restart
    // the timer.
    if (state.loadLeft || state.loaded) return;
    state.badUnitId = unitId.empty();
    state.loadLeft = config_.loadSeconds;
}

void SimulatedAdNetwork::Show(AdUnit unit, const std::string& placement) {
    UnitState& state = State(unit);
    if (showing_ || !state.loaded) {
        Notify(AdNotice::FailedToShow, unit, showing_ ? "Another advert is showing" : "Advert not loaded");
        return;
    }
    // The loaded advert is used up even when the show fails, so the unit has to be loaded again.
    state.loaded = false;
    if (failNextShow_) {
        failNextShow_ = false;
        Notify(AdNotice::FailedToShow, unit, config_.showFailMessage);
        return;
    }
    float seconds = unit == AdUnit::Rewarded ? config_.rewardedSeconds : config_.interstitialSeconds;
    showing_ = ShowingAd{unit, placement, seconds};
    Notify(AdNotice::Opened, unit);
}

void SimulatedAdNetwork::SetFillRate(double rate) { config_.fillRate = std::clamp(rate, 0.0, 1.0); }

bool SimulatedAdNetwork::CloseEarly() {
    if (!showing_) return false;
    Finish(false);
    return true;
}

bool SimulatedAdNetwork::Complete() {
    if (!showing_) return false;
    Finish(showing_->unit == AdUnit::Rewarded);
    return true;
}

void SimulatedAdNetwork::Update(float seconds) {
    // Without a sink nobody could hear the answers, so the timers stand still.
    if (!sink_) return;
    if (startLeft_ && (*startLeft_ -= seconds) <= 0) {
        startLeft_.reset();
        Notify(AdNotice::Started, AdUnit::Interstitial);
    }
    for (int i = 0; i < static_cast<int>(units_.size()); ++i) {
        UnitState& state = units_[i];
        if (state.loadLeft && (*state.loadLeft -= seconds) <= 0) Answer(static_cast<AdUnit>(i), state);
    }
    if (showing_ && (showing_->secondsLeft -= seconds) <= 0) Finish(showing_->unit == AdUnit::Rewarded);
}

void SimulatedAdNetwork::Answer(AdUnit unit, UnitState& state) {
    // State is settled before each Notify, so a sink that calls Load from its callback finds the
    // unit ready for it.
    state.loadLeft.reset();
    if (state.badUnitId) {
        Notify(AdNotice::LoadFailed, unit, "Invalid unit id");
        return;
    }
    if (!TakeFill()) {
        Notify(AdNotice::LoadFailed, unit, config_.noFillMessage);
        return;
    }
    state.loaded = true;
    Notify(AdNotice::Loaded, unit);
}

// A steady share instead of a random draw keeps test runs repeatable.
bool SimulatedAdNetwork::TakeFill() {
    // Each load adds the rate, and a fill costs 1. At rate 0.5 the credit goes 0.5 (no fill), 1
    // (fill, back to 0). The slack lets rounded sums such as ten times 0.1 count as 1.
    fillCredit_ += config_.fillRate;
    if (fillCredit_ < 1 - 1e-9) return false;
    fillCredit_ -= 1;
    return true;
}

void SimulatedAdNetwork::Finish(bool rewarded) {
    AdUnit unit = showing_->unit;
    // Cleared before the notices, so the sink may show another advert from its callback; the unit
    // is copied out first because it lives in showing_.
    showing_.reset();
    if (rewarded) Notify(AdNotice::RewardEarned, unit);
    Notify(AdNotice::Closed, unit);
}

void SimulatedAdNetwork::Notify(AdNotice notice, AdUnit unit, std::string message) {
    if (sink_) sink_(AdNotification{notice, unit, std::move(message)});
}

}  // namespace engine
