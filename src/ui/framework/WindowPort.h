#pragma once

#include <string>

#include "frame/core/IUiPort.h"

// The model's window requests, passed to the window manager. Windows that need their data
// before they open get it here (the offline offer its time away); the rest open by name.
class WindowPort : public IUiPort {
public:
    void OpenWindow(const std::string& name) override;
    void CloseWindow(const std::string& name) override;
    void CloseGroupWindow(int group) override;
    bool HasOtherWindow() const override;
};
