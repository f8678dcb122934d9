#pragma once

#include <string>

// What the model asks of the short message window: show one line of text for a moment.
// The interface implements it; tests plug a recording fake.
class IMessageTipPort {
public:
    virtual ~IMessageTipPort() = default;
    virtual void ShowTip(const std::string& text) = 0;
};
