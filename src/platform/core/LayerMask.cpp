/*
 * Turns layer names into indices and bit masks by searching a fixed table.
 */
#include "platform/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

// Layers 0-7 follow the usual engine set; 8 and up are the game's own.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "",     "Water", "UI", "", "",
    "Ray",     "Goods",         "Scenery",        "Drop", "",      "",   "", "",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are empty strings in the table, so an empty name would otherwise match layer
    // 3.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kNames[i] == name) return i;
    return -1;
}

// "Water" (4) and "UI" (5) give 16 | 32 = 48.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

}  // namespace engine
