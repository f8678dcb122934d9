#pragma once

// Plugs the windows into the ports the model calls: windows by name (the offline offer with
// its time away), the message tip and the new-animal window.
class UiPorts {
public:
    static void Install();
    static void Uninstall();
};
