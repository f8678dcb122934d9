#include "view/FinishedProductView.h"

#include "frame/ObjectPool.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace {
// The slide off the belt: a quarter unit towards the middle and a quarter unit down.
constexpr float kDrop = 0.25f;
}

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
    // A linear move of the body over moveTime: a constant velocity without gravity.
    m_rig->SetVelocity({dir * kDrop / moveTime, -kDrop / moveTime, 0});
    if (m_collider) m_collider->enabled = true;
    run = false;
    moveLeft_ = moveTime;
}

void FinishedProductView::OnUpdate(float dt) {
    if (!enabled || !m_rig) return;
    if (!run) {
        moveLeft_ -= dt;
        if (moveLeft_ > 0) return;
        run = true;
        m_rig->SetUseGravity(true);
        m_rig->SetVelocity({0, 0, -speed});
        return;
    }
    engine::Vec3 v = m_rig->Velocity();
    m_rig->SetVelocity({v.x, v.y, -speed});
}

void FinishedProductView::Recycle() {
    run = false;
    enabled = false;
    factoryView = nullptr;
    if (m_rig) {
        m_rig->SetVelocity({0, 0, 0});
        m_rig->SetUseGravity(false);
        m_rig->SetKinematic(true);
    }
    if (m_collider) m_collider->enabled = false;
    ObjectPool::Instance().Recycle(gameObject(), true);
}
