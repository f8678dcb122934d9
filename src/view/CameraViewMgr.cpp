/*
 * Moves the world camera along z and reports what its position means for the interface. Input and
 * bus messages only set targetPos, apart from a factory change, which also moves the camera at
 * once; FollowTarget then brings the camera there within the allowed range. Init must run before
 * updates have an effect, since it creates the merge input and records the start position from
 * which the limits are computed. The last two update steps compare with a stored flag and report
 * only changes.
 */
#include "view/CameraViewMgr.h"

#include <algorithm>
#include <cmath>

#include "economy/FactoryMgr.h"
#include "frame/core/IUiPort.h"
#include "frame/core/LocalAssetMgr.h"
#include "frame/core/Send.h"
#include "frame/core/UiPort.h"
#include "platform/core/Log.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "platform/input/IPointerInput.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/uikit/EventSystem.h"
#include "view/AnimalMergeInput.h"
#include "view/ViewFx.h"
#include "view/ViewWindows.h"

CameraViewMgr::CameraViewMgr() = default;
CameraViewMgr::~CameraViewMgr() = default;

// The scene's main camera; a scene without one gets the world camera's template.
engine::Camera* CameraViewMgr::FindCamera() const {
    if (engine::Camera* main = engine::Camera::Main()) return main;
    engine::Scene* scene = engine::Services::Get().scene;
    const engine::GameObject* prototype = LocalAssetMgr::Instance().Load_Prefab(kCameraTemplate);
    if (!scene || !prototype) return nullptr;
    return scene->Instantiate(*prototype)->GetComponentInChildren<engine::Camera>();
}

void CameraViewMgr::Init() {
    m_camera = FindCamera();
    if (engine::Camera* camera = m_camera.get()) {
        engine::Vec2 screen = engine::Camera::ScreenSize();
        // Width over height, or 1 when the height is unknown. A 1080 by 2400 screen gives 0.45,
        // which is below kTallAspect and gets kTallSize; fieldView keeps the size from before.
        float aspect = screen.y > 0 ? screen.x / screen.y : 1;
        fieldView = camera->orthographicSize;
        // Very tall screens would cut the factory's sides off.
        if (aspect <= kTallAspect) camera->orthographicSize = kTallSize;
        defaultPos = camera->Position();
    } else {
        engine::Log::Error("m_camera is not find");
    }
    targetPos = defaultPos;
    mergeMgr = std::make_unique<AnimalMergeInput>();
    mergeMgr->Init(m_camera.get());
    // Needs defaultPos, so it runs after the camera's position was read.
    GetHighest();
    InitMsg();
}

void CameraViewMgr::Update() {
    // Goes first: the next two steps read the target and the position that it has just changed.
    UpdateCamera();
    UpdateCloset();
    UpdateYard();
}

void CameraViewMgr::InitMsg() {
    subscriptions_.Add(SendType::FactoryChange, this, &CameraViewMgr::FactoryChange);
    subscriptions_.Add(SendType::FloorUnlock, this, &CameraViewMgr::FloorUnlock);
    subscriptions_.Add(SendType::CameraToLastLockFloor, this, &CameraViewMgr::CameraToLastLockFloor);
    subscriptions_.Add(SendType::UnlockAllView, this, &CameraViewMgr::OnUnlockAllView);
}

void CameraViewMgr::ClearMsg() { subscriptions_.Clear(); }

bool CameraViewMgr::CanCtrl() const {
    const engine::Camera* camera = m_camera.get();
    if (!camera || !camera->IsActiveAndEnabled()) return false;
    // Without an interface port no window can be reported, so control stays allowed.
    const IUiPort* ui = UiPort::Get();
    return !(ui && ui->HasOtherWindow());
}

bool CameraViewMgr::ClosestLast() const { return highest - targetPos.z > 2 * perFloorHeight; }

void CameraViewMgr::ShowCamera(bool show) {
    engine::Camera* camera = m_camera.get();
    if (!camera) {
        engine::Log::Error("m_camera is not find");
        return;
    }
    if (camera->enabled != show) camera->enabled = show;
}

void CameraViewMgr::PlayFx(const std::string& name, engine::GameObject* parent, float time,
                           engine::Vec3 offset) {
    ViewFx::Play(name, parent, time, offset);
}

void CameraViewMgr::GetHighest() {
    int n = FactoryMgr::Instance().GetUnlcokFloorCount();
    // Counts one floor more than are unlocked, the next to build. Three unlocked floors give 2.4 *
    // 4 = 9.6 above the start; six give 16.8 plus the extra 1.75, so 18.55.
    highest = defaultPos.z + perFloorHeight * static_cast<float>(n + 1);
    if (n > 5) highest += addOffset;
}

// With no floor unlocked, highest is 2.4 above the start and two floors less would lie below it.
// The max keeps the upper limit from falling under the lower one, as std::clamp requires.
float CameraViewMgr::TopZ() const { return std::max(defaultPos.z, highest - 2 * perFloorHeight); }

void CameraViewMgr::UpdateCamera() {
    if (!mergeMgr) return;
    if (CanCtrl()) {
        // Has to run before Scroll, which asks IsCarrying to tell whether this press picked up an
        // animal.
        mergeMgr->OnUpdate();
        Scroll();
    } else {
        scrolling_ = false;
        // A window that opens mid-drag would never see the release: the animal goes home.
        if (mergeMgr->IsCarrying()) mergeMgr->Reset();
    }
    FollowTarget();
}

// The scene under the finger follows it; presses on an animal, a nest's animal or a button
// belong to the merge and the interface.
void CameraViewMgr::Scroll() {
    const engine::Services& services = engine::Services::Get();
    const engine::IPointerInput* input = services.input;
    const engine::Camera* camera = m_camera.get();
    if (!input || !camera) return;
    if (input->GetPointerDown()) {
        scrolling_ = !mergeMgr->IsCarrying() && !(services.events && services.events->IsPointerOverUI());
        // A target past the top (the new-floor request) would leave the finger a dead stretch.
        if (scrolling_) targetPos.z = std::clamp(targetPos.z, defaultPos.z, TopZ());
        return;
    }
    if (!scrolling_) return;
    if (mergeMgr->IsCarrying()) {
        scrolling_ = false;
        return;
    }
    float screenHeight = engine::Camera::ScreenSize().y;
    float slope = std::sin(camera->PitchDegrees() * 3.14159265358979f / 180.0f);
    if (screenHeight > 0 && slope > 0) {
        // orthographicSize is half the visible height, so size 9.2 on 1840 pixels makes 0.01 units
        // per pixel. The division by slope converts screen height to distance along z: at a pitch
        // of 30 degrees, a drag of 50 pixels up lowers the target by 50 * 0.01 / 0.5 = 1.
        float perPixel = 2 * camera->orthographicSize / screenHeight;
        targetPos.z = std::clamp(targetPos.z - input->Delta().y * perPixel / slope, defaultPos.z, TopZ());
    }
    // Checked last, so the movement of the release frame still counts.
    if (!input->GetPointer()) scrolling_ = false;
}

void CameraViewMgr::FollowTarget() {
    engine::Camera* camera = m_camera.get();
    if (!camera) return;
    engine::Vec3 pos = camera->gameObject()->Position();
    // Clamped here as well, because targetPos may lie past the top after CameraToLastLockFloor.
    float goal = std::clamp(targetPos.z, defaultPos.z, TopZ());
    if (pos.z == goal) return;
    const engine::FrameClock* clock = engine::Services::Get().clock;
    // Under a finger the camera jumps straight to the goal. Otherwise it covers a share of the
    // remaining distance: a frame of 0.02 seconds gives 0.2. The cap at 1 keeps a long frame from
    // overshooting.
    float step = scrolling_ || !clock ? 1 : std::min(1.0f, clock->DeltaTime() * kFollowRate);
    // The share never quite closes the gap, so the last thousandth snaps and the equality test
    // above can end the motion.
    pos.z = std::abs(goal - pos.z) < 1e-3f ? goal : pos.z + (goal - pos.z) * step;
    camera->gameObject()->SetPosition(pos);
}

void CameraViewMgr::UpdateCloset() {
    bool closest = ClosestLast();
    if (closest == isClosest_) return;
    isClosest_ = closest;
    Send::SendMsg(SendType::CameraClosetChange);
}

void CameraViewMgr::UpdateYard() {
    const engine::Camera* camera = m_camera.get();
    // Measures the camera's real position, not its target, so the yard switches when the view has
    // actually moved.
    bool scrolled = camera && camera->gameObject()->Position().z > defaultPos.z + kYardSlack;
    if (scrolled == isScrolled_) return;
    isScrolled_ = scrolled;
    ViewWindows::ShowYard(!scrolled);
}

void CameraViewMgr::FactoryChange(const MsgArgs&) {
    targetPos = defaultPos;
    // Set directly, so a new factory appears at the start position without a glide from the old
    // one.
    if (engine::Camera* camera = m_camera.get()) camera->gameObject()->SetPosition(targetPos);
    GetHighest();
}

void CameraViewMgr::FloorUnlock(const MsgArgs&) { GetHighest(); }

// Goes beyond TopZ on purpose of the range check in FollowTarget: the camera stops at the top,
// while ClosestLast sees a target that has reached highest.
void CameraViewMgr::CameraToLastLockFloor(const MsgArgs&) { targetPos.z = highest; }

void CameraViewMgr::OnUnlockAllView(const MsgArgs&) { GetHighest(); }
