#pragma once

#include <string>

class IMessageTipPort;

// Short message texts for the player ("Not much diamonds", "Please wait, AD not ready").
// Every text is logged at information level, then handed to the port when the interface set
// one, so a headless run still shows it in its log.
class MessageTip {
public:
    static IMessageTipPort* Get() { return port_; }
    static void Set(IMessageTipPort* port) { port_ = port; }
    static void Show(const std::string& text);

private:
    static inline IMessageTipPort* port_ = nullptr;
};
