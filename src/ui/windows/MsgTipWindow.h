#pragma once

#include "ui/framework/MsgTipWindowBase.h"

// The message tip every refusal uses ("Not much cash", "Please wait, AD not ready").
class MsgTipWindow : public MsgTipWindowBase<MsgTipWindow> {};
