/*
 * Settles a card dropped from one slot onto another in the current factory, writing the outcome
 * through the two slot writers. Whether the cards merge, swap or stay, the hatch target is
 * recomputed and AnimalMerge is posted, and FactoryMgr answers that message by looking for an
 * empty nest again.
 */
#include "economy/AnimalMergeMgr.h"

#include "economy/EconomyEvents.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "frame/core/Send.h"

namespace {

void Write(const AnimalMergeMgr::SlotWriter& writer, int card, bool playFx) {
    if (writer) writer(card, playFx);
}

}  // namespace

bool AnimalMergeMgr::CanMerge(int cardID, int oldCardID, bool& canChange) const {
    canChange = cardID != oldCardID || oldCardID == 0;
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    int maxID = factory ? factory->GetMaxID() : 0;
    // Strictly below the cap: with a cap of 32, two 31s give a 32, while two 32s neither merge nor
    // swap.
    return cardID == oldCardID && oldCardID != 0 && cardID < maxID;
}

void AnimalMergeMgr::MergeAnimal(int cardID_1, int cardID_2, const SlotWriter& callback_1,
                                 const SlotWriter& callback_2) {
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    bool canChange = false;
    if (CanMerge(cardID_1, cardID_2, canChange)) {
        Write(callback_1, 0, false);
        Write(callback_2, cardID_1 + 1, true);
        EconomyEvents::Merged(cardID_1 + 1);
        if (factory) factory->CheckNewAnimal(cardID_1 + 1);
    } else if (canChange) {
        Write(callback_1, cardID_2, false);
        Write(callback_2, cardID_1, false);
    }
    if (factory) factory->RefreshSpawnTime();
    Send::SendMsg(SendType::AnimalMerge);
}
