#pragma once

#include <string>

class IMessageTipPort;

// Short message texts for the player ("Not much diamonds", "Get x2 30-min Boost!"). Every
// text is logged at information level, then handed to the port when the interface set one.
class MessageTip {
public:
    static IMessageTipPort* Get() { return port_; }
    static void Set(IMessageTipPort* port) { port_ = port; }
    static void Show(const std::string& text);

private:
    static inline IMessageTipPort* port_ = nullptr;
};
