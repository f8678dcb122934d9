#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Listeners of one interface event. Add returns an id for removal; an owner pointer lets a
// window drop all of its listeners at once. A listener may add or remove listeners (itself
// included), or even free the list, while Invoke runs: removals during a call are only marked
// and swept once the outermost call ends, and listeners added meanwhile wait for the next
// call. Invoke copies nothing, so an event that fires every frame costs no allocation, and
// removed entries are kept for the next listeners, so a window that opens and closes again
// costs none either once warm.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    // Copies of a component start without listeners: those belong to the original's users.
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList&) { return *this; }
    ~CallbackList() { Clear(); }

    int Add(Callback callback, const void* owner = nullptr) {
        if (!state_) state_ = std::make_shared<State>();
        int id = nextId_++;
        std::unique_ptr<Entry> entry;
        if (state_->spare.empty()) {
            entry = std::make_unique<Entry>();
        } else {
            entry = std::move(state_->spare.back());
            state_->spare.pop_back();
        }
        *entry = Entry{id, owner, std::move(callback), false};
        state_->entries.push_back(std::move(entry));
        return id;
    }
    void Remove(int id) {
        RemoveIf([id](const Entry& e) { return e.id == id; });
    }
    void RemoveOwner(const void* owner) {
        if (owner) RemoveIf([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }
    int Count() const {
        if (!state_) return 0;
        return static_cast<int>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                              [](const auto& e) { return !e->removed; }));
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!state_) return;
        // Held here so that a listener freeing this list leaves the loop something to read.
        std::shared_ptr<State> state = state_;
        ++state->depth;
        std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* e = state->entries[i].get();
            if (!e->removed) e->callback(args...);
        }
        if (--state->depth == 0) state->Sweep();
    }

private:
    struct Entry {
        int id;
        const void* owner;
        Callback callback;
        bool removed;
    };
    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        std::vector<std::unique_ptr<Entry>> spare;  // swept entries, their callbacks let go
        int depth = 0;                              // Invoke calls running
        void Sweep() {
            std::size_t swept = spare.size();
            std::size_t kept = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i]->removed) spare.push_back(std::move(entries[i]));
                else if (kept++ != i) entries[kept - 1] = std::move(entries[i]);
            }
            entries.resize(kept);
            // Let go only now: a callback's captures may run any destructor, which sees a whole list.
            for (std::size_t i = swept; i < spare.size(); ++i) spare[i]->callback = nullptr;
        }
    };
    template <typename Pred>
    void RemoveIf(Pred pred) {
        if (!state_) return;
        for (auto& e : state_->entries)
            if (pred(*e)) e->removed = true;
        if (state_->depth == 0) state_->Sweep();
    }

    std::shared_ptr<State> state_;  // made with the first listener
    int nextId_ = 1;
};

}  // namespace engine
