/*
 * Hooks Tick into the frame loop when the singleton awakes and unhooks it when the component is
 * destroyed. AddDelay fills a free proxy, and each Tick feeds the frame's delta to the whole list,
 * where free proxies ignore it.
 */
#include "frame/TimeDelayCtrl.h"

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
    // The remembered loop is used only while it is still the current service, so a replaced loop
    // is not called through an old pointer.
    if (loopId_ && engine::Services::Get().loop == loop_) loop_->Remove(loopId_);
    loopId_ = 0;
}

void TimeDelayCtrl::AddDelay(float time, TimeDelayProxy::Action action) {
    GetDelay()->SetData(time, std::move(action));
}

TimeDelayProxy* TimeDelayCtrl::GetDelay() {
    for (auto& proxy : delayList_)
        if (proxy->IsFree()) return proxy.get();
    // Growing the vector moves only the unique_ptrs, so a proxy whose action is running right now
    // stays where it is.
    delayList_.push_back(std::make_unique<TimeDelayProxy>());
    return delayList_.back().get();
}

void TimeDelayCtrl::StopDelay(TimeDelayProxy* delay) {
    if (delay) delay->Stop();
}

void TimeDelayCtrl::Tick() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    float dt = clock ? clock->DeltaTime() : 0;
    // Index walk: proxies appended by an action are reached in this same walk.
    for (std::size_t i = 0; i < delayList_.size(); ++i) delayList_[i]->m_Update(dt);
}
