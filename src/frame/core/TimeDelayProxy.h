#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

class TimeDelayCtrl;

// One pooled countdown of TimeDelayCtrl. Free when it has no action. It stays busy while
// its action runs, so a delay added from inside the action takes another proxy.
class TimeDelayProxy {
public:
    using Action = std::function<void()>;

    TimeDelayProxy() = default;
    // The `index`-th proxy of `owner`, which is told whenever the proxy is set.
    TimeDelayProxy(TimeDelayCtrl* owner, std::size_t index) : owner_(owner), index_(index) {}

    float curTime = 0;
    float maxTime = 0;
    Action action;

    void SetData(float _time, Action _action);
    void Stop();
    bool IsFree() const { return !action; }
    // Counts `deltaTime` and calls the action once it is due.
    void m_Update(float deltaTime);

private:
    std::uint64_t serial_ = 0;  // bumped by SetData, to spot a re-use from inside the action
    TimeDelayCtrl* owner_ = nullptr;
    std::size_t index_ = 0;
};
