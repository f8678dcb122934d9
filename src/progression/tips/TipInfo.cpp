#include "progression/tips/TipInfo.h"

std::string TipInfo::GetIconStr(bool, int) const { return "tip!03"; }

std::string TipInfo::GetSaveKey(std::string_view key, int id) {
    return std::string(key) + "_" + std::to_string(id);
}
