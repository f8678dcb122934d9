#pragma once

#include <string>
#include <vector>

#include "frame/core/IUiPort.h"

// Remembers the windows the model asked for.
class RecordingUiPort : public IUiPort {
public:
    void OpenWindow(const std::string& name) override { opened.push_back(name); }
    void CloseWindow(const std::string&) override {}
    void CloseGroupWindow(int) override {}
    bool HasOtherWindow() const override { return otherWindow; }
    std::vector<std::string> opened;
    bool otherWindow = false;  // a feature window is on screen
};
