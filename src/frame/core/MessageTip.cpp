/*
 * Without a port, a tip reaches the log and nothing else.
 */
#include "frame/core/MessageTip.h"

#include "frame/core/IMessageTipPort.h"
#include "platform/core/Log.h"

void MessageTip::Show(const std::string& text) {
    engine::Log::Info("Message tip: " + text);
    if (port_) port_->ShowTip(text);
}
