#pragma once

#include "economy/INewAnimalPort.h"

// A card found for the first time, shown in the new-animal window.
class AnimalPort : public INewAnimalPort {
public:
    void SetAnimalID(FactoryType type, int animalID, int reward) override;
};
