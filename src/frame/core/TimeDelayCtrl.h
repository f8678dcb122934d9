#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/core/SingletonComponent.h"
#include "frame/core/TimeDelayProxy.h"

namespace engine {
class FrameLoop;
}

// Runs the game's pooled delayed calls in the Delays phase of every frame, walking the
// proxies in list order. Proxies are reused and never removed; one appended during the
// walk is reached in the same walk. The walk visits only the proxies set since they were
// last seen free: the list keeps the most delays ever pending at once, mostly free.
class TimeDelayCtrl : public SingletonComponent<TimeDelayCtrl> {
public:
    TimeDelayCtrl() = default;
    // A copy is a new controller with no delays.
    TimeDelayCtrl(const TimeDelayCtrl&) : SingletonComponent<TimeDelayCtrl>() {}
    TimeDelayCtrl& operator=(const TimeDelayCtrl&) = delete;

    // Calls `action` once `time` seconds of game time have passed, at a later walk.
    void AddDelay(float time, TimeDelayProxy::Action action);
    // The first free proxy, or a new one appended to the list. The pointer stays valid
    // for the life of the controller.
    TimeDelayProxy* GetDelay();
    void StopDelay(TimeDelayProxy* delay);

    const std::vector<std::unique_ptr<TimeDelayProxy>>& delayList() const { return delayList_; }

    void OnDestroy() override;

protected:
    void OnSingletonAwake() override;

private:
    friend class TimeDelayProxy;
    void Tick();
    void MarkBusy(std::size_t index);
    // The first index at or after `from` marked busy, or the list's size.
    std::size_t NextBusy(std::size_t from) const;

    std::vector<std::unique_ptr<TimeDelayProxy>> delayList_;
    std::vector<std::uint64_t> busy_;  // a bit for each proxy that may be counting
    engine::FrameLoop* loop_ = nullptr;
    int loopId_ = 0;
};
