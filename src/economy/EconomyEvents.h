#pragma once

#include <functional>

// Moments of the economy that no message carries precisely enough for counting (a merge
// message is posted for swaps too, and nests also fill from drags). Listeners are optional.
class EconomyEvents {
public:
    using CardListener = std::function<void(int card)>;

    // A nest hatched an animal of `card`.
    static void SetHatchListener(CardListener listener) { hatch_ = std::move(listener); }
    // Two animals became one of `card`.
    static void SetMergeListener(CardListener listener) { merge_ = std::move(listener); }

    static void Hatched(int card) {
        if (hatch_) hatch_(card);
    }
    static void Merged(int card) {
        if (merge_) merge_(card);
    }

private:
    static inline CardListener hatch_;
    static inline CardListener merge_;
};
