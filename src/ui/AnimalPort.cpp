/*
 * Hands a new animal's type, id and reward to NewFloorWindow.
 */
#include "ui/AnimalPort.h"

#include "ui/NewFloorWindow.h"

void AnimalPort::SetAnimalID(FactoryType type, int animalID, int reward) {
    if (NewFloorWindow* w = NewFloorWindow::Instance()) w->SetAnimalID(type, animalID, reward);
}
