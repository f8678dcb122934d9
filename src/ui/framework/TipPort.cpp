/*
 * Forwards tip text to the message tip window, if it has an instance.
 */
#include "ui/framework/TipPort.h"

#include "ui/windows/MsgTipWindow.h"

void TipPort::ShowTip(const std::string& text) {
    if (MsgTipWindow* w = MsgTipWindow::Instance()) w->ShowTip(text);
}
