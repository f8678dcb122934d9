/*
 * Logs each tip first, so it leaves a trace even without a port.
 */
#include "progression/MessageTip.h"

#include "platform/Log.h"
#include "progression/IMessageTipPort.h"

void MessageTip::Show(const std::string& text) {
    engine::Log::Info("tip: " + text);
    if (port_) port_->ShowTip(text);
}
