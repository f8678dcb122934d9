#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace engine {

class Resources;
class Sprite;

// An interface graphic: a sprite (or a plain rectangle without one) tinted by color, filled
// horizontally from the left up to fillAmount (0..1). Only raycastTarget images catch the
// pointer.
class Image : public ComponentOf<Image> {
public:
    static constexpr const char* kType = "image";
    std::string TypeName() const override { return kType; }
    // "sprite": "Atlas/Sprite" (for example "UI/coin_02"), loaded from Atlas/UI/coin_02.
    void Read(const nlohmann::json& j, Resources& resources);

    std::shared_ptr<const Sprite> sprite;
    Color color{};
    float fillAmount = 1;
    bool raycastTarget = true;

    // Resizes the object's RectTransform to the sprite's own size (nothing without either).
    void SetNativeSize();
};

}  // namespace engine
