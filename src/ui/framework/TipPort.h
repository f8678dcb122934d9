#pragma once

#include <string>

#include "frame/core/IMessageTipPort.h"

// The model's refusals and notes, shown in the message tip window.
class TipPort : public IMessageTipPort {
public:
    void ShowTip(const std::string& text) override;
};
