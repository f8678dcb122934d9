#pragma once

#include <functional>

#include "platform/core/CallbackList.h"

// Moments of the economy that no message carries precisely enough for counting (a merge
// message is posted for swaps too, and nests also fill from drags). Listeners are optional;
// each owner removes its own.
class EconomyEvents {
public:
    using CardListener = std::function<void(int card)>;

    // A nest hatched an animal of `card`.
    static void AddHatchListener(CardListener listener, const void* owner) {
        hatch_.Add(std::move(listener), owner);
    }
    // Two animals became one of `card`.
    static void AddMergeListener(CardListener listener, const void* owner) {
        merge_.Add(std::move(listener), owner);
    }
    static void RemoveListeners(const void* owner) {
        hatch_.RemoveOwner(owner);
        merge_.RemoveOwner(owner);
    }

    static void Hatched(int card) { hatch_.Invoke(card); }
    static void Merged(int card) { merge_.Invoke(card); }

private:
    static inline engine::CallbackList<int> hatch_;
    static inline engine::CallbackList<int> merge_;
};
