/*
 * Passes the model's window requests on to WindowMgr, with one exception on opening.
 */
#include "ui/framework/WindowPort.h"

#include "economy/OfflineMgr.h"
#include "ui/windows/OfflineWindow.h"
#include "ui/framework/WindowMgr.h"

void WindowPort::OpenWindow(const std::string& name) {
    // The offline window needs the time away as an argument, so it is opened through its own
    // OpenWindow rather than by name alone.
    if (name == "OfflineWindow") {
        if (OfflineWindow* w = OfflineWindow::Instance()) w->OpenWindow(OfflineMgr::Instance().LastOffTime());
        return;
    }
    WindowMgr::Instance().OpenWindow(name);
}

void WindowPort::CloseWindow(const std::string& name) { WindowMgr::Instance().CloseWindow(name); }

void WindowPort::CloseGroupWindow(int group) { WindowMgr::Instance().CloseGroupWindow(group); }

bool WindowPort::HasOtherWindow() const { return WindowMgr::Instance().HasOtherWindow(); }
