#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace engine {

class Resources;
class Sprite;

// An interface graphic: a sprite (or a plain rectangle without one) tinted by color. Simple
// stretches the sprite over the rect (or fits it with preserveAspect), Sliced keeps the
// sprite's nine-slice border at its pixel size, Filled shows fillAmount (0..1) of it by
// fillMethod from fillOrigin. Only raycastTarget images catch the pointer.
class Image final : public ComponentOf<Image> {
public:
    enum class Type : int { Simple, Sliced, Filled };
    enum class FillMethod : int { Horizontal, Vertical, Radial360 };

    static constexpr const char* kType = "image";
    std::string TypeName() const override { return kType; }
    // "sprite": "Atlas/Sprite" (for example "UI/coin_02"), loaded from Atlas/UI/coin_02.
    void Read(const nlohmann::json& j, Resources& resources);

    int AlphaRank() const override { return 4; }
    void SetAnimatedAlpha(float a) override { color.a = a; }
    int SpriteRank() const override { return 2; }
    // Assigned only when it changes: a copy would step the sprite's shared count each frame.
    void SetAnimatedSprite(const std::shared_ptr<const Sprite>& s) override {
        if (sprite != s) sprite = s;
    }

    std::shared_ptr<const Sprite> sprite;
    Color color{};
    Type type = Type::Simple;  // "imageType" in templates: "type" names the component
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left, turning clockwise unless fillClockwise is false.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool raycastTarget = true;

    // What the renderer fills: Filled images, and Simple ones below 1 (older templates
    // filled every image horizontally).
    bool IsFilled() const { return type == Type::Filled || (type == Type::Simple && fillAmount < 1); }

    // Resizes the object's RectTransform to the sprite's own size (nothing without either).
    void SetNativeSize();
};

}  // namespace engine
