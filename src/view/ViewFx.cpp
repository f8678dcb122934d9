#include "view/ViewFx.h"

#include "frame/present/ObjectPool.h"
#include "frame/core/TimeDelayCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

void ViewFx::Play(const std::string& name, engine::GameObject* parent, float time, engine::Vec3 offset) {
    engine::GameObject* fx = ObjectPool::Instance().Get("Particle", name, parent);
    if (!fx) return;
    fx->SetLocalPosition(offset);
    // Held weakly: a factory put away meanwhile takes its effects with it.
    TimeDelayCtrl::Instance().AddDelay(time, [fx = engine::Ref<engine::GameObject>(fx)] {
        if (fx) ObjectPool::Instance().Recycle(fx.get());
    });
}
