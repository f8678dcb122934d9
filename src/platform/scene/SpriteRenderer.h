#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace engine {

class Resources;
class Sprite;

// A sprite drawn in the world at the object's transform, one world unit per 100 sprite pixels.
class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    static constexpr const char* kType = "spriteRenderer";
    std::string TypeName() const override { return kType; }
    // "sprite": "Atlas/Sprite", as for Image.
    void Read(const nlohmann::json& j, Resources& resources);

    int AlphaRank() const override { return 2; }
    void SetAnimatedAlpha(float a) override { color.a = a; }
    int SpriteRank() const override { return 1; }
    // Assigned only when it changes: a copy would step the sprite's shared count each frame.
    void SetAnimatedSprite(const std::shared_ptr<const Sprite>& s) override {
        if (sprite != s) sprite = s;
    }

    std::shared_ptr<const Sprite> sprite;
    Color color{};
    int sortingOrder = 0;
    // 0 is the world; a higher layer is drawn over the world's canvases too (a carried animal).
    int sortingLayer = 0;
};

}  // namespace engine
