/*
 * Opens the factory's windows by name and passes the floor, or the hand's positions, to the
 * handler installed for that call. The open request goes out before the handler runs, and a call
 * with no handler ends there.
 */
#include "view/ViewWindows.h"

#include "frame/core/IUiPort.h"
#include "frame/core/UiPort.h"

void ViewWindows::ShowNewFloor(FloorInfo* floor) {
    UiPort::OpenWindow("NewFloorWindow");
    if (newFloor_) newFloor_(floor);
}

void ViewWindows::ShowResetFloor(FloorInfo* floor) {
    UiPort::OpenWindow("ResetFloorWindow");
    if (resetFloor_) resetFloor_(floor);
}

void ViewWindows::OpenNewWorld() { UiPort::OpenWindow("NewWorldWindow"); }

void ViewWindows::CloseNewWorld() {
    // Closing asks the port directly, so without one nothing happens.
    if (IUiPort* port = UiPort::Get()) port->CloseWindow("NewWorldWindow");
}

void ViewWindows::ShowGuide(engine::Vec3 start, engine::Vec3 target, bool canClose) {
    if (guide_) guide_(start, target, canClose);
}

void ViewWindows::ShowGuideTap(std::optional<engine::Vec3> target) {
    if (guideTap_) guideTap_(target);
}

void ViewWindows::ShowYard(bool inView) {
    if (yard_) yard_(inView);
}
