/*
 * Drives coroutines from a frame loop callback: Tick finds the entries whose wait is due, Step
 * resumes them, and Release destroys the frame of one that ended or was stopped. Ended entries
 * stay in entries_ until Prune moves them to spare_ for reuse. Prune does nothing while busy_ is
 * above zero, so walks by index and Entry pointers survive routines that start or stop others.
 */
#include "frame/core/CoDelegator.h"

#include <algorithm>
#include <utility>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

CoDelegator::~CoDelegator() { StopAll(); }

void CoDelegator::OnSingletonAwake() {
    loop_ = engine::Services::Get().loop;
    if (!loop_) {
        engine::Log::Error("CoDelegator has no frame loop, routines will not resume");
        return;
    }
    loopId_ = loop_->Add(engine::FramePhase::Routines, [this] { Tick(); });
}

void CoDelegator::OnDestroy() {
    // Only the loop we registered with knows our id.
    if (loopId_ && engine::Services::Get().loop == loop_) loop_->Remove(loopId_);
    // With the id at zero, a second call skips the removal.
    loopId_ = 0;
    StopAll();
}

RoutineHandle CoDelegator::Coroutine(Routine routine, std::string_view name) {
    if (!routine) {
        engine::Log::Error("Coroutine routine is null");
        return {};
    }
    RoutineHandle handle = routine.GetHandle();
    std::unique_ptr<Entry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
        entry->running = false;
        entry->stopped = false;
    }
    entry->frame = routine.Release();
    entry->id = handle.id;
    entry->name.assign(name);
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    // The first step may start further routines and grow entries_; raw stays valid because each
    // Entry has its own heap allocation.
    Step(*raw);
    Prune();
    return handle;
}

void CoDelegator::StopCoroutineEx(RoutineHandle handle) {
    Entry* entry = FindLive(handle.id);
    if (!entry) return;
    entry->stopped = true;
    // A running frame can't be destroyed under itself, so it is only marked here and Step releases
    // it once resume returns.
    if (!entry->running) Release(*entry);
    Prune();
}

void CoDelegator::StopCoroutineEx(std::string_view name) {
    if (name.empty()) return;
    // Holds back the Prune inside each nested stop, which would shift entries under this index.
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        if (entry->frame && !entry->stopped && entry->name == name) StopCoroutineEx(RoutineHandle{entry->id});
    }
    --busy_;
    Prune();
}

bool CoDelegator::IsRunning(RoutineHandle handle) const { return FindLive(handle.id) != nullptr; }

void CoDelegator::Tick() {
    ++busy_;
    // Index walk: routines started meanwhile are appended and already had their first step.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        if (entry->frame && !entry->running && !entry->stopped && IsDue(entry->frame.promise().wait))
            Step(*entry);
    }
    --busy_;
    Prune();
}

bool CoDelegator::IsDue(const RoutineWait& wait) const {
    // A wait made in frame 10 is due in frame 11 at the earliest, whatever its kind.
    if (FrameNow() <= wait.frame) return false;
    const engine::FrameClock* clock = engine::Services::Get().clock;
    switch (wait.kind) {
        case RoutineWait::Kind::Frame: return true;
        case RoutineWait::Kind::GameTime: return clock && clock->Time() >= wait.until;
        case RoutineWait::Kind::RealTime: return clock && clock->UnscaledTime() >= wait.until;
        // The second test makes the delay independent of start order: if the awaited routine ended
        // earlier in this same walk, its awaiter still waits for the next frame.
        case RoutineWait::Kind::Routine: return !FindLive(wait.routine.id) && !EndedThisFrame(wait.routine);
    }
    return true;
}

bool CoDelegator::EndedThisFrame(RoutineHandle handle) const {
    return endedFrame_ == FrameNow() &&
           std::find(endedIds_.begin(), endedIds_.end(), handle.id) != endedIds_.end();
}

void CoDelegator::Step(Entry& entry) {
    entry.running = true;
    ++busy_;
    entry.frame.resume();
    --busy_;
    entry.running = false;
    if (entry.stopped || entry.frame.done()) Release(entry);
}

void CoDelegator::Release(Entry& entry) {
    if (!entry.frame) return;
    // Emptying the entry before the destroy makes it count as ended for code run by the
    // destructors, and a nested Release of it returns early.
    Routine::Handle frame = std::exchange(entry.frame, {});
    entry.stopped = true;
    std::int64_t now = FrameNow();
    // The list covers one frame only; the first ending in a new frame drops the older ids.
    if (endedFrame_ != now) {
        endedIds_.clear();
        endedFrame_ = now;
    }
    endedIds_.push_back(entry.id);
    // Destroying the frame runs the routine's destructors, which may start or stop routines.
    ++busy_;
    frame.destroy();
    --busy_;
}

void CoDelegator::Prune() {
    if (busy_ > 0) return;
    std::size_t kept = 0;
    // Compacts in place and keeps start order: with A live, B ended and C live, B goes to spare_,
    // C moves to slot 1 and the resize leaves two.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->frame) spare_.push_back(std::move(entries_[i]));
        else if (kept++ != i) entries_[kept - 1] = std::move(entries_[i]);
    }
    entries_.resize(kept);
}

void CoDelegator::StopAll() {
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i]->running) Release(*entries_[i]);
    --busy_;
    Prune();
}

CoDelegator::Entry* CoDelegator::FindLive(std::uint64_t id) const {
    // Id 0 stands for no routine, so an invalid handle matches nothing.
    if (id == 0) return nullptr;
    for (const auto& entry : entries_)
        if (entry->id == id && entry->frame && !entry->stopped) return entry.get();
    return nullptr;
}

std::int64_t CoDelegator::FrameNow() const {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    return clock ? clock->FrameCount() : 0;
}
