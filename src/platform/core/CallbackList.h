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
// call. Invoke copies nothing, so an event that fires every frame costs no allocation.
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
        state_->entries.push_back(std::make_unique<Entry>(Entry{id, owner, std::move(callback), false}));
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
        int depth = 0;  // Invoke calls running
        void Sweep() {
            std::erase_if(entries, [](const auto& e) { return e->removed; });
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
