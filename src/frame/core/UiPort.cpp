/*
 * Passes window requests on to whichever port is set at that moment.
 */
#include "frame/core/UiPort.h"

#include "frame/core/IUiPort.h"

void UiPort::OpenWindow(const char* name) {
    if (port_) port_->OpenWindow(name);
}

void UiPort::CloseGroupWindow(int group) {
    if (port_) port_->CloseGroupWindow(group);
}
