/*
 * Connects the model's ports to the window-side implementations, and clears them again on
 * uninstall.
 */
#include "ui/UiPorts.h"

#include "economy/NewAnimalPort.h"
#include "frame/MessageTip.h"
#include "frame/UiPort.h"
#include "ui/AnimalPort.h"
#include "ui/TipPort.h"
#include "ui/WindowPort.h"

namespace {

// The ports receive raw pointers, so these objects have file lifetime rather than belonging to a
// caller.
WindowPort windowPort;
TipPort tipPort;
AnimalPort animalPort;

}  // namespace

void UiPorts::Install() {
    UiPort::Set(&windowPort);
    MessageTip::Set(&tipPort);
    NewAnimalPort::Set(&animalPort);
}

void UiPorts::Uninstall() {
    UiPort::Set(nullptr);
    MessageTip::Set(nullptr);
    NewAnimalPort::Set(nullptr);
}
