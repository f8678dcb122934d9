#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The scene's 32 layers by name. A layer mask has bit n set for layer n. Templates may write
// an object's layer as a number or as one of these names.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;

    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
    }
};

}  // namespace engine
