#pragma once

#include <functional>

#include "frame/core/Singleton.h"

// The merge rule of the spawn area: two equal cards below the factory's cap merge into the
// next card; otherwise the two slots swap. The drag input calls it with the two slots.
class AnimalMergeMgr : public Singleton<AnimalMergeMgr> {
public:
    // Writes a slot's card (a floor or a nest), with the merge effect when playFx is true.
    using SlotWriter = std::function<void(int card, bool playFx)>;

    // canChange: the cards differ or the target is empty. True when they merge.
    bool CanMerge(int cardID, int oldCardID, bool& canChange) const;
    // cardID_1 is the card dragged from, cardID_2 the card dropped onto.
    void MergeAnimal(int cardID_1, int cardID_2, const SlotWriter& callback_1, const SlotWriter& callback_2);

private:
    friend class Singleton<AnimalMergeMgr>;
    AnimalMergeMgr() = default;
};
