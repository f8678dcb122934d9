#include "view/FinishedProductView.h"

#include <algorithm>
#include <cmath>

#include "frame/ObjectPool.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "view/EggRecycleProxy.h"
#include "view/FactoryView.h"

namespace {
// The slide off the belt: a quarter unit towards the middle and a quarter unit down.
constexpr float kDrop = 0.25f;
// A falling good is this fast after a tenth of a second; one that has stopped falling for a few
// steps has landed (the chute may still be pushing it up out of its surface).
constexpr float kMinDropTime = 0.1f;
constexpr float kLandedSpeed = 0.05f;
constexpr float kRestTime = 0.05f;
// The ride ends this far before the good touches the collector, so the solver takes it in.
constexpr float kHandOverGap = 0.1f;

// A world point in the space of the object's parent, where its local moves are made.
engine::Vec3 InParent(const engine::GameObject& go, engine::Vec3 world) {
    const engine::GameObject* parent = go.Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}
}  // namespace

void FinishedProductView::Init(FactoryView* owner, engine::Vec3 pos, float dir) {
    engine::GameObject* go = gameObject();
    factoryView = owner;
    enabled = true;
    go->SetPosition(pos);
    bool egg = go->Name().find("Egg") != std::string::npos;
    go->SetLocalEulerAngles({0, egg ? 180.0f : 0.0f, 0});
    eggModel = go->GetChild(0);
    float scale = go->Name().find("Wool") != std::string::npos ? 0.9f : 1.0f;
    if (eggModel) eggModel->SetLocalScale({scale, scale, scale});
    m_rig = go->GetComponent<engine::Body>();
    if (!m_rig) m_rig = go->AddComponent<engine::Body>();
    m_collider = go->GetComponent<engine::Collider>();
    m_rig->SetKinematic(false);
    m_rig->SetUseGravity(false);
    m_rig->SetVelocity({0, 0, 0});
    // The slide is a straight move in the air, made here; the body joins the world for the drop.
    if (m_collider) m_collider->SetEnabled(false);
    slideFrom_ = go->LocalPosition();
    slideBy_ = InParent(*go, pos + engine::Vec3{dir * kDrop, -kDrop, 0}) - slideFrom_;
    run = false;
    phase_ = Phase::Slide;
    moveLeft_ = moveTime;
    dropTime_ = 0;
    restTime_ = 0;
    canRide_ = false;
}

void FinishedProductView::OnUpdate(float dt) {
    if (!enabled || !m_rig) return;
    switch (phase_) {
        case Phase::Slide:
            moveLeft_ = std::max(moveLeft_ - dt, 0.0f);
            gameObject()->SetLocalPosition(slideFrom_ + slideBy_ * (1 - moveLeft_ / moveTime));
            if (moveLeft_ > 0) return;
            run = true;
            phase_ = Phase::Drop;
            if (m_collider) m_collider->SetEnabled(true);
            canRide_ = m_collider && HandOverZ(handOverZ_);
            m_rig->SetUseGravity(true);
            m_rig->SetVelocity({0, 0, -speed});
            return;
        case Phase::Drop:
            Drop(dt);
            return;
        case Phase::Ride:
            Ride(dt);
            return;
        case Phase::RollIn: {
            engine::Vec3 v = m_rig->Velocity();
            m_rig->SetVelocity({v.x, v.y, -speed});
            return;
        }
    }
}

void FinishedProductView::Drop(float dt) {
    engine::Vec3 v = m_rig->Velocity();
    m_rig->SetVelocity({v.x, v.y, -speed});
    dropTime_ += dt;
    bool still = v.y >= -kLandedSpeed;
    restTime_ = still && dropTime_ >= kMinDropTime ? restTime_ + dt : 0;
    if (restTime_ < kRestTime) return;
    // Landed: the chute carries it from here; the body leaves the world until the collector.
    engine::GameObject* go = gameObject();
    engine::Vec3 p = go->Position();
    bool ride = canRide_ && p.z > handOverZ_;
    phase_ = ride ? Phase::Ride : Phase::RollIn;
    if (!ride) return;
    m_collider->SetEnabled(false);
    rideZ_ = p.z;
    // One unit along -z in the parent's space, so each frame is one local move.
    rideStep_ = InParent(*go, p + engine::Vec3{0, 0, -1}) - go->LocalPosition();
}

void FinishedProductView::Ride(float dt) {
    engine::GameObject* go = gameObject();
    float z = std::max(rideZ_ - speed * dt, handOverZ_);
    go->SetLocalPosition(go->LocalPosition() + rideStep_ * (rideZ_ - z));
    rideZ_ = z;
    if (z > handOverZ_) return;
    phase_ = Phase::RollIn;
    m_collider->SetEnabled(true);
    m_rig->SetVelocity({0, 0, -speed});
}

bool FinishedProductView::HandOverZ(float& z) const {
    if (!factoryView || !factoryView->eggRecycle) return false;
    float front = 0;
    if (!factoryView->eggRecycle->FrontZ(front)) return false;
    engine::Vec3 s = gameObject()->LocalScale();
    float reach = m_collider->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    z = front + reach + kHandOverGap;
    return true;
}

void FinishedProductView::Recycle() {
    run = false;
    enabled = false;
    factoryView = nullptr;
    phase_ = Phase::Slide;
    if (m_rig) {
        m_rig->SetVelocity({0, 0, 0});
        m_rig->SetUseGravity(false);
        m_rig->SetKinematic(true);
    }
    if (m_collider) m_collider->SetEnabled(false);
    ObjectPool::Instance().Recycle(gameObject(), true);
}
