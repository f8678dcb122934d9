#pragma once

#include "refdata/tables/EconomyEnums.h"

class INewAnimalPort;

// What the new-animal window was last asked to show.
struct NewAnimalOffer {
    FactoryType factoryType = FactoryType::Chicken;
    int animalID = 0;
    int reward = 0;
};

// Holds the new-animal window's port. Without one (no window yet), the request still asks
// the interface to open "NewFloorWindow" and the last offer is kept for reading.
class NewAnimalPort {
public:
    static void Set(INewAnimalPort* port) { port_ = port; }
    static INewAnimalPort* Get() { return port_; }
    static void SetAnimalID(FactoryType factoryType, int animalID, int reward);
    // The last offer shown, if any since start.
    static const NewAnimalOffer* Last() { return hasLast_ ? &last_ : nullptr; }
    static void Forget() { hasLast_ = false; }

private:
    static inline INewAnimalPort* port_ = nullptr;
    static inline NewAnimalOffer last_{};
    static inline bool hasLast_ = false;
};
