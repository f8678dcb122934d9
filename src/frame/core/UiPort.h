#pragma once

class IUiPort;

// Holds the interface layer's port. Without one, requests are dropped (a headless model
// run without windows).
class UiPort {
public:
    static IUiPort* Get() { return port_; }
    static void Set(IUiPort* port) { port_ = port; }
    static void OpenWindow(const char* name);
    static void CloseGroupWindow(int group);

private:
    static inline IUiPort* port_ = nullptr;
};
