#include "view/ViewFx.h"

#include "frame/ObjectPool.h"
#include "frame/TimeDelayCtrl.h"
#include "platform/scene/GameObject.h"

void ViewFx::Play(const std::string& name, engine::GameObject* parent, float time, engine::Vec3 offset) {
    engine::GameObject* fx = ObjectPool::Instance().Get("Particle", name, parent);
    if (!fx) return;
    fx->SetLocalPosition(offset);
    // Pooled objects live for the run, and the capture stays small enough not to allocate.
    TimeDelayCtrl::Instance().AddDelay(time, [fx] { ObjectPool::Instance().Recycle(fx); });
}
