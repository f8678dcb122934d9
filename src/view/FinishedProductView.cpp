#include "view/FinishedProductView.h"

#include <algorithm>
#include <cmath>

#include "frame/present/ObjectPool.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/IPhysics.h"
#include "platform/physics/Physics.h"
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
// The carry ends this far before the good touches the collector, so the solver takes it in.
constexpr float kHandOverGap = 0.1f;

// A world point in the space of the object's parent, where its local moves are made.
engine::Vec3 InParent(const engine::GameObject& go, engine::Vec3 world) {
    const engine::GameObject* parent = go.Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

float GravityY() {
    engine::IPhysics* world = engine::Physics::World();
    return world ? world->Gravity().y : 0.0f;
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
    // The slide is a straight move in the air, made here; the body joins the world later.
    if (m_collider) m_collider->SetEnabled(false);
    slideFrom_ = go->LocalPosition();
    slideBy_ = InParent(*go, pos + engine::Vec3{dir * kDrop, -kDrop, 0}) - slideFrom_;
    run = false;
    phase_ = Phase::Slide;
    moveLeft_ = moveTime;
    dropTime_ = 0;
    restTime_ = 0;
    handOver_ = false;
}

void FinishedProductView::OnUpdate(float dt) {
    if (!enabled || !m_rig) return;
    switch (phase_) {
        case Phase::Slide:
            moveLeft_ = std::max(moveLeft_ - dt, 0.0f);
            gameObject()->SetLocalPosition(slideFrom_ + slideBy_ * (1 - moveLeft_ / moveTime));
            if (moveLeft_ <= 0) EndSlide();
            return;
        case Phase::Fall:
        case Phase::Ride: Carry(dt); return;
        case Phase::Drop: Drop(dt); return;
        case Phase::RollIn: {
            engine::Vec3 v = m_rig->Velocity();
            m_rig->SetVelocity({v.x, v.y, -speed});
            return;
        }
    }
}

// Off the belt, gravity takes it. Where the chute under it and the collector ahead are known,
// the fall is carried here; otherwise the body drops it.
void FinishedProductView::EndSlide() {
    run = true;
    handOver_ = m_collider && HandOverZ(handOverZ_);
    engine::GameObject* go = gameObject();
    engine::Vec3 p = go->Position();
    gravity_ = GravityY();
    float top = 0;
    if (handOver_ && gravity_ < 0 && p.z > handOverZ_ && factoryView->ChuteTop(p, m_collider->mask, top)) {
        landY_ = top + Reach() + (go->TransformPoint(m_collider->center).y - p.y);
        if (p.y > landY_) {
            StartCarry(Phase::Fall);
            return;
        }
    }
    phase_ = Phase::Drop;
    if (m_collider) m_collider->SetEnabled(true);
    m_rig->SetUseGravity(true);
    m_rig->SetVelocity({0, 0, -speed});
}

void FinishedProductView::Drop(float dt) {
    engine::Vec3 v = m_rig->Velocity();
    m_rig->SetVelocity({v.x, v.y, -speed});
    dropTime_ += dt;
    bool still = v.y >= -kLandedSpeed;
    restTime_ = still && dropTime_ >= kMinDropTime ? restTime_ + dt : 0;
    if (restTime_ < kRestTime) return;
    // Landed: the chute carries it from here, until the collector.
    bool ride = handOver_ && gameObject()->Position().z > handOverZ_;
    if (!ride) {
        phase_ = Phase::RollIn;
        return;
    }
    StartCarry(Phase::Ride);
}

void FinishedProductView::StartCarry(Phase phase) {
    engine::GameObject* go = gameObject();
    engine::Vec3 p = go->Position();
    phase_ = phase;
    m_collider->SetEnabled(false);
    y0_ = y_ = p.y;
    z0_ = z_ = p.z;
    fallSpeed_ = 0;
    carryFrom_ = go->LocalPosition();
    unitY_ = InParent(*go, p + engine::Vec3{0, 1, 0}) - carryFrom_;
    unitZ_ = InParent(*go, p + engine::Vec3{0, 0, 1}) - carryFrom_;
}

// The same motion the solver gives it: velocity first, then position, one step a frame.
void FinishedProductView::Carry(float dt) {
    if (phase_ == Phase::Fall) {
        fallSpeed_ += gravity_ * dt;
        y_ += fallSpeed_ * dt;
        if (y_ <= landY_) {
            y_ = landY_;
            fallSpeed_ = 0;
            phase_ = Phase::Ride;
        }
    }
    z_ = std::max(z_ - speed * dt, handOverZ_);
    Place();
    if (z_ <= handOverZ_) HandOver({0, fallSpeed_, -speed});
}

void FinishedProductView::Place() {
    gameObject()->SetLocalPosition(carryFrom_ + unitY_ * (y_ - y0_) + unitZ_ * (z_ - z0_));
}

void FinishedProductView::HandOver(engine::Vec3 velocity) {
    phase_ = Phase::RollIn;
    m_collider->SetEnabled(true);
    m_rig->SetUseGravity(true);
    m_rig->SetVelocity(velocity);
}

bool FinishedProductView::HandOverZ(float& z) const {
    if (!factoryView || !factoryView->eggRecycle) return false;
    float front = 0;
    if (!factoryView->eggRecycle->FrontZ(front)) return false;
    z = front + Reach() + kHandOverGap;
    return true;
}

float FinishedProductView::Reach() const {
    engine::Vec3 s = gameObject()->LocalScale();
    return m_collider->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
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
