#pragma once

#include "ui/MsgTipWindowBase.h"

// The message tip every refusal uses ("Not much cash", "Please wait, AD not ready").
class MsgTipWindow : public MsgTipWindowBase<MsgTipWindow> {};
