/*
 * Keeps one handler list per phase and changes their structure only between frames. While RunFrame
 * runs, Add queues into pending_ and Remove only marks, so the handler being executed is neither
 * moved nor destroyed under itself; the end of the frame prunes, then merges the queue.
 */
#include "platform/core/FrameLoop.h"

#include <algorithm>

#include "platform/core/FrameClock.h"
#include "platform/core/IWallClock.h"

namespace engine {

int FrameLoop::Add(FramePhase phase, Handler handler) {
    int id = nextId_++;
    if (running_) {
        pending_.push_back({phase, Entry{id, std::move(handler)}});
    } else {
        phases_[static_cast<int>(phase)].push_back(Entry{id, std::move(handler)});
    }
    return id;
}

void FrameLoop::Remove(int id) {
    for (auto& phase : phases_)
        for (auto& e : phase)
            if (e.id == id) e.removed = true;
    // A handler added and removed within the same frame is dropped here and never runs.
    std::erase_if(pending_, [id](const auto& p) { return p.second.id == id; });
    if (!running_) Prune();
}

// Must not be called from a handler: the inner call would clear running_ and edit the lists under
// the outer loop.
void FrameLoop::RunFrame(float unscaledDelta) {
    running_ = true;
    RunPhase(FramePhase::Input);
    clock_.BeginFrame(unscaledDelta);
    wallClock_.OnFrame(unscaledDelta);
    for (int p = static_cast<int>(FramePhase::Launch); p < static_cast<int>(FramePhase::Count); ++p)
        RunPhase(static_cast<FramePhase>(p));
    running_ = false;
    Prune();
    for (auto& [phase, entry] : pending_) phases_[static_cast<int>(phase)].push_back(std::move(entry));
    pending_.clear();
}

void FrameLoop::RunPhase(FramePhase phase) {
    auto& list = phases_[static_cast<int>(phase)];
    // Index loop: handlers added meanwhile go to pending_, so the list does not grow here.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].removed) list[i].handler();
}

void FrameLoop::Prune() {
    for (auto& phase : phases_) std::erase_if(phase, [](const Entry& e) { return e.removed; });
}

}  // namespace engine
