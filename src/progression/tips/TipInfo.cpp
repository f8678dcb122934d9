/*
 * Supplies the default icon for tips without their own GetIconStr.
 */
#include "progression/tips/TipInfo.h"

std::string TipInfo::GetIconStr(bool, int) const { return "tip!03"; }
