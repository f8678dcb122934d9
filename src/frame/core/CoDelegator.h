#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/Routine.h"
#include "frame/core/RoutineAwaiter.h"
#include "frame/core/SingletonComponent.h"

// The scene component on which every routine of the game runs. It resumes its routines
// once per frame in the Routines phase of the frame loop, in the order they were started.
//
// Coroutine() runs the routine's first step at once, up to its first co_await, before it
// returns; from then on the frame loop resumes it. Every wait lasts at least until the
// next frame, and a routine that awaits another resumes on the frame after that one ended.
class CoDelegator : public SingletonComponent<CoDelegator> {
public:
    CoDelegator() = default;
    // A copy is a new, empty delegator: routines are never shared.
    CoDelegator(const CoDelegator&) : SingletonComponent<CoDelegator>() {}
    CoDelegator& operator=(const CoDelegator&) = delete;
    ~CoDelegator() override;

    // Starts `routine`, optionally under a name for StopCoroutineEx. An empty routine logs
    // an error and gives an invalid handle.
    RoutineHandle Coroutine(Routine routine, std::string_view name = {});

    // Stops a routine of this component; a routine that has ended is left alone. A routine
    // may stop itself: it is freed once its current step returns.
    void StopCoroutineEx(RoutineHandle handle);
    void StopCoroutineEx(const Routine& routine) { StopCoroutineEx(routine.GetHandle()); }
    // Stops every running routine started under this name.
    void StopCoroutineEx(std::string_view name);

    bool IsRunning(RoutineHandle handle) const;

    void OnDestroy() override;

protected:
    void OnSingletonAwake() override;

private:
    struct Entry {
        Routine::Handle frame;
        std::uint64_t id = 0;
        std::string name;
        bool running = false;
        bool stopped = false;
    };

    void Tick();
    bool IsDue(const RoutineWait& wait) const;
    bool EndedThisFrame(RoutineHandle handle) const;
    void Step(Entry& entry);
    void Release(Entry& entry);
    void Prune();
    void StopAll();
    Entry* FindLive(std::uint64_t id) const;
    std::int64_t FrameNow() const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> spare_;  // ended entries, reused by the next routines
    // Routines that ended during frame endedFrame_, for the one-frame delay of awaiters.
    std::vector<std::uint64_t> endedIds_;
    std::int64_t endedFrame_ = -1;
    int busy_ = 0;  // > 0 while entries_ is walked or a step runs
    engine::FrameLoop* loop_ = nullptr;
    int loopId_ = 0;
};
