#include "frame/core/TimeDelayProxy.h"

#include <utility>

#include "frame/core/TimeDelayCtrl.h"

void TimeDelayProxy::SetData(float _time, Action _action) {
    action = std::move(_action);
    maxTime = _time;
    curTime = 0;
    ++serial_;
    if (owner_) owner_->MarkBusy(index_);
}

void TimeDelayProxy::Stop() {
    action = nullptr;
    curTime = 0;
}

void TimeDelayProxy::m_Update(float deltaTime) {
    if (!action) return;
    curTime += deltaTime;
    if (curTime < maxTime) return;
    // Run a copy: the action may stop this proxy and set it again while it runs.
    Action run = action;
    std::uint64_t serial = serial_;
    run();
    if (serial_ == serial) Stop();
}
