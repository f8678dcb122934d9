#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Component.h"

namespace engine {

class GameObject;
class Resources;

// Fades and locks a whole subtree: every graphic below is drawn with alpha multiplied in;
// without interactable its buttons ignore clicks; without blocksRaycasts its graphics let the
// pointer through.
class AlphaGroup final : public ComponentOf<AlphaGroup> {
public:
    static constexpr const char* kType = "alphaGroup";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);

    int AlphaRank() const override { return 5; }  // a group fades its whole subtree
    void SetAnimatedAlpha(float a) override { alpha = a; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of all groups on `object` and its parents.
    static float EffectiveAlpha(const GameObject* object);
    // False when a group on `object` or a parent is not interactable / does not block raycasts.
    static bool Interactable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
};

}  // namespace engine
