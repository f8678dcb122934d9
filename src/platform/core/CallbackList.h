#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Listeners of one interface event. Add returns an id for removal; an owner pointer lets a
// window drop all of its listeners at once. Invoke runs over a snapshot, so a listener may
// add or remove listeners (itself included), or even free the list, while it runs.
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
        int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, owner, std::move(callback), false}));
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
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e->removed) e->callback(args...);
    }

private:
    struct Entry {
        int id;
        const void* owner;
        Callback callback;
        bool removed;
    };
    template <typename Pred>
    void RemoveIf(Pred pred) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (!pred(*e)) return false;
            e->removed = true;
            return true;
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine
