#pragma once

#include <string>

// What the model asks of the interface to show a short message tip ("Not much cash",
// "Please wait, AD not ready"). The interface's message tip window implements it.
class IMessageTipPort {
public:
    virtual ~IMessageTipPort() = default;
    virtual void ShowTip(const std::string& text) = 0;
};
