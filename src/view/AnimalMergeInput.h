#pragma once

#include <string>

#include "platform/core/Vec3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Ref.h"

class FloorView;
class SpawnNestView;

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The input side of merging: press on an animal (a floor's or a nest's) to pick it up, carry
// it under the pointer, release over another floor or nest to let the merge rule decide.
// A release anywhere else, or on the same slot, puts the animal back unchanged.
class AnimalMergeInput {
public:
    static constexpr const char* Animal_Tag = "AnimalPoint";
    static constexpr const char* SpawnCenter_Tag = "SpawnCenter";
    static constexpr float kRayLength = 50;
    static constexpr float kFarDepth = 10;
    static constexpr const char* FloorDrop_Tag = "FloorDrop";
    // A drop that lands nowhere: the cue's length, and how long the animal takes to fly home.
    static constexpr float kNoCueTime = 0.6f;
    static constexpr float kFlyHomeTime = 0.25f;

    AnimalMergeInput();

    void Init(engine::Camera* camera);
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    // Called every frame while the camera accepts input.
    void OnUpdate();
    void CheckRay(bool mouseDown);
    void SelectAnimal();
    void MoveAnimal();
    void Reset();

    bool IsCarrying() const { return curAnimal != nullptr; }

    engine::Ref<engine::Camera> m_camera;
    engine::GameObject* curAnimal = nullptr;
    FloorView* downFloor = nullptr;
    FloorView* upFloor = nullptr;
    SpawnNestView* downNestView = nullptr;
    SpawnNestView* upNestView = nullptr;
    int downCardID = 0;
    std::string lastClickTag;
    engine::Vec3 firstInputPos;
    engine::Vec3 moveDir;
    int layerMask;
    const float offsetCameraDir = 0.5f;
    float animalPosY = 0;
    int refusedDrops = 0;  // drops that landed nowhere, for the console

private:
    bool Cast(engine::RaycastHit& hit, int mask) const;
    // The floor a drop here would go to: its animal, or anywhere on its room, belt or plate.
    FloorView* FloorUnder(const engine::RaycastHit& rayHit) const;
    void Hover();
    void Highlight(FloorView* floor);
    void Press(const engine::RaycastHit& hit);
    void Release(const engine::RaycastHit& hit);
    // Says "no" where the finger let go; the animal then flies home.
    void RefuseDrop();
    void DropOnFloor(FloorView* target);
    void DropOnNest(SpawnNestView* target);
    void Merge(int targetCard, FloorView* floor, SpawnNestView* nest);

    bool changed_ = false;  // a merge callback ran during this drop
    int dropMask_;
    FloorView* lit_ = nullptr;  // the floor lit under the finger
    bool flyHome_ = false;      // the next Reset flies the animal home instead of snapping it
};
