#pragma once

#include <memory>
#include <string>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Ref.h"

class AnimalMergeInput;
class MsgArgs;

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The world camera: an orthographic view of the current factory, set back to its start on
// every factory change. A drag on the world outside the animals and the panels scrolls it up
// and down the stack, from the start up to two floors below `highest`, where the next floor
// to build is framed. It knows how high the unlocked floors reach, tells the top panel when
// its target is far below them, drives the merge drag only while no feature window is open,
// and plays the short pooled effects of the world views. It tells the interface when the
// spawn yard leaves the view and comes back, so the screen's yard buttons step off the floors.
class CameraViewMgr : public Singleton<CameraViewMgr> {
public:
    static constexpr const char* kCameraTemplate = "Scene/WorldCamera";
    static constexpr float kTallAspect = 0.5f;
    static constexpr float kTallSize = 9.2f;
    static constexpr float kFollowRate = 10;  // per second, when the target moves without a finger
    // How far up (along z) the camera goes before the yard counts as out of view.
    static constexpr float kYardSlack = 0.25f;

    ~CameraViewMgr();

    void Init();
    // Per-frame step: UpdateCamera, then UpdateCloset.
    void Update();
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    bool CanCtrl() const;
    bool ClosestLast() const;
    void ShowCamera(bool show);
    void PlayFx(const std::string& name, engine::GameObject* parent, float time, engine::Vec3 offset);
    void GetHighest();
    void UpdateCamera();
    void UpdateCloset();
    void UpdateYard();
    // The camera target's z at the top of the scroll.
    float TopZ() const;

    bool IsClosest() const { return isClosest_; }
    bool IsScrolled() const { return isScrolled_; }
    engine::Camera* Camera() const { return m_camera.get(); }
    AnimalMergeInput* MergeInput() const { return mergeMgr.get(); }

    engine::Ref<engine::Camera> m_camera;
    engine::Vec3 defaultPos;
    engine::Vec3 targetPos;
    const float perFloorHeight = 2.4f;
    float highest = 0;
    float fieldView = 35;
    const float addOffset = 1.75f;
    std::unique_ptr<AnimalMergeInput> mergeMgr;

private:
    friend class Singleton<CameraViewMgr>;
    CameraViewMgr();

    engine::Camera* FindCamera() const;
    void FactoryChange(const MsgArgs& objs);
    void FloorUnlock(const MsgArgs& objs);
    void CameraToLastLockFloor(const MsgArgs& objs);
    void OnUnlockAllView(const MsgArgs& objs);
    void Scroll();
    void FollowTarget();

    bool isClosest_ = false;
    bool isScrolled_ = false;
    bool scrolling_ = false;

    BusSubscriptions subscriptions_;
};
