#pragma once

#include "ui/framework/MsgTipWindowBase.h"

// The advert network's own message tip.
class OrvMsgTipWindow : public MsgTipWindowBase<OrvMsgTipWindow> {
public:
    void ShowNoAdTip() { ShowTip("No Ad Ready!"); }
};
