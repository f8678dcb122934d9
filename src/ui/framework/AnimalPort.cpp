/*
 * Plays the new-animal sound, then hands the card to NewFloorWindow if that window exists or can
 * be created.
 */
#include "ui/framework/AnimalPort.h"

#include "ui/windows/NewFloorWindow.h"
#include "ui/sound/SoundCues.h"

void AnimalPort::SetAnimalID(FactoryType type, int animalID, int reward) {
    SoundCues::Play("new_animal");
    if (NewFloorWindow* w = NewFloorWindow::Instance()) w->SetAnimalID(type, animalID, reward);
}
