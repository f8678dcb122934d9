/*
 * Records each new-animal offer before passing it on, so a window opened by name can still read it
 * through Last().
 */
#include "economy/NewAnimalPort.h"

#include "economy/INewAnimalPort.h"
#include "frame/core/UiPort.h"

void NewAnimalPort::SetAnimalID(FactoryType factoryType, int animalID, int reward) {
    last_ = {factoryType, animalID, reward};
    hasLast_ = true;
    if (port_) {
        port_->SetAnimalID(factoryType, animalID, reward);
    } else {
        UiPort::OpenWindow("NewFloorWindow");
    }
}
