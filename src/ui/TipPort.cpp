/*
 * Passes a message on to the message tip window, or drops it if there is none.
 */
#include "ui/TipPort.h"

#include "ui/MsgTipWindow.h"

void TipPort::ShowTip(const std::string& text) {
    if (MsgTipWindow* w = MsgTipWindow::Instance()) w->ShowTip(text);
}
