/*
 * Connects the interface's port objects to the places the model calls them through, and clears
 * them again on Uninstall.
 */
#include "ui/framework/UiPorts.h"

#include "economy/NewAnimalPort.h"
#include "frame/core/MessageTip.h"
#include "frame/core/UiPort.h"
#include "ui/framework/AnimalPort.h"
#include "ui/framework/TipPort.h"
#include "ui/framework/WindowPort.h"

namespace {

// The ports are handed out by address, so they live as long as the program.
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
