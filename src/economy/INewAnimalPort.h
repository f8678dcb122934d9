#pragma once

#include "refdata/tables/EconomyEnums.h"

// The new-animal window as the model sees it: shows a card discovered for the first time.
class INewAnimalPort {
public:
    virtual ~INewAnimalPort() = default;
    virtual void SetAnimalID(FactoryType factoryType, int animalID, int reward) = 0;
};
