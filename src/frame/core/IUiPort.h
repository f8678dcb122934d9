#pragma once

#include <string>

// What the model may ask of the interface layer. The interface implements it; tests plug a
// recording fake. The model never includes an interface header.
class IUiPort {
public:
    virtual ~IUiPort() = default;
    virtual void OpenWindow(const std::string& name) = 0;
    virtual void CloseWindow(const std::string& name) = 0;
    virtual void CloseGroupWindow(int group) = 0;
    virtual bool HasOtherWindow() const = 0;
};
