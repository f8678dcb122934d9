#pragma once

#include "platform/core/Vec3.h"

class SpawnCenterView;
class SpawnNestInfo;

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

// One nest of the spawn yard: the egg and its hatch bar while empty, the animal once hatched.
// A nest's animal is always the chicken model of its card, whatever the factory's kind.
class SpawnNestView {
public:
    static constexpr const char* kModelKind = "Chicken";
    static constexpr float kFxTime = 1;

    SpawnNestView(SpawnCenterView* center, engine::GameObject* nest);

    void SetData(SpawnNestInfo* nestInfo);
    void ClearData();
    void Refresh(bool isResetRefresh);
    // The animal model (the nest keeps its card while it is carried).
    engine::GameObject* SelectAnimal(int& cardID) const;
    void Reset(bool clear);
    void ChangeNewAnimal(int cardID, bool playFx);

    SpawnCenterView* centerView;
    engine::GameObject* ItemGo;
    engine::GameObject* Trans;
    engine::GameObject* eggTr = nullptr;
    engine::Animator* animEgg = nullptr;
    engine::Vec3 defaultEggScale{1, 1, 1};
    engine::GameObject* animalPoint = nullptr;
    engine::GameObject* animalTr = nullptr;
    engine::GameObject* collectUI = nullptr;
    engine::Image* imgFill = nullptr;
    SpawnNestInfo* info = nullptr;
    float progress = 1;

private:
    void RecycleAnimal();
    void CreateAnimal(int card, bool playFx);

    int shownCard_ = 0;  // card of animalTr
};
