/*
 * Runs delayed calls from a pool of proxies, once per frame. Setting a proxy marks its bit in
 * busy_; Tick then updates each marked proxy and clears the bit once the proxy is free. Stopping a
 * proxy leaves its bit set until a walk next reaches it.
 */
#include "frame/core/TimeDelayCtrl.h"

#include <bit>
#include <utility>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

void TimeDelayCtrl::OnSingletonAwake() {
    loop_ = engine::Services::Get().loop;
    if (!loop_) {
        engine::Log::Error("TimeDelayCtrl has no frame loop, delays will not run");
        return;
    }
    loopId_ = loop_->Add(engine::FramePhase::Delays, [this] { Tick(); });
}

void TimeDelayCtrl::OnDestroy() {
    // The callback captures this, so it must leave the loop with the controller. The id means
    // something only to the loop that issued it.
    if (loopId_ && engine::Services::Get().loop == loop_) loop_->Remove(loopId_);
    loopId_ = 0;
}

void TimeDelayCtrl::AddDelay(float time, TimeDelayProxy::Action action) {
    GetDelay()->SetData(time, std::move(action));
}

TimeDelayProxy* TimeDelayCtrl::GetDelay() {
    for (auto& proxy : delayList_)
        if (proxy->IsFree()) return proxy.get();
    delayList_.push_back(std::make_unique<TimeDelayProxy>(this, delayList_.size()));
    // One word covers 64 proxies: the 65th finds 64 < 65 and adds a second word, so MarkBusy needs
    // no bounds check.
    if (busy_.size() * 64 < delayList_.size()) busy_.push_back(0);
    return delayList_.back().get();
}

void TimeDelayCtrl::MarkBusy(std::size_t index) { busy_[index / 64] |= std::uint64_t{1} << (index % 64); }

std::size_t TimeDelayCtrl::NextBusy(std::size_t from) const {
    for (std::size_t word = from / 64; word < busy_.size(); ++word) {
        std::uint64_t bits = busy_[word];
        // Masks the bits below from, in the first word only: from 70 starts in word 1 with a shift
        // of 6, skipping proxies 64 to 69.
        if (word == from / 64) bits &= ~std::uint64_t{0} << (from % 64);
        if (bits) return word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
    }
    return delayList_.size();
}

void TimeDelayCtrl::StopDelay(TimeDelayProxy* delay) {
    if (delay) delay->Stop();
}

void TimeDelayCtrl::Tick() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    float dt = clock ? clock->DeltaTime() : 0;
    // Index walk: proxies an action sets or appends further on are reached in this same walk.
    for (std::size_t i = NextBusy(0); i < delayList_.size(); i = NextBusy(i + 1)) {
        TimeDelayProxy& proxy = *delayList_[i];
        proxy.m_Update(dt);
        // Checked after the update, because the action may have set this same proxy again.
        if (proxy.IsFree()) busy_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    }
}
