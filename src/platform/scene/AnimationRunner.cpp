#include "platform/scene/AnimationRunner.h"

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Services.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ParticleBurst.h"

namespace engine {

AnimationRunner::AnimationRunner(FrameLoop& loop, FrameClock& clock) : loop_(loop), clock_(clock) {
    handlerId_ = loop_.Add(FramePhase::Tweens, [this] { Update(clock_.DeltaTime()); });
}

AnimationRunner::~AnimationRunner() { loop_.Remove(handlerId_); }

void AnimationRunner::Enlist(Animator* animator) {
    if (AnimationRunner* runner = Services::Get().animations)
        runner->Add(animator, [](Component* c, float dt) { static_cast<Animator*>(c)->Update(dt); });
}

void AnimationRunner::Enlist(ParticleBurst* burst) {
    if (AnimationRunner* runner = Services::Get().animations)
        runner->Add(burst, [](Component* c, float dt) { static_cast<ParticleBurst*>(c)->Update(dt); });
}

void AnimationRunner::Add(Component* component, void (*tick)(Component*, float)) {
    entries_.push_back({component, component->LifeToken(), tick});
}

void AnimationRunner::Update(float dt) {
    // Asking every life token each frame read as many scattered blocks: only after a death.
    if (sweptAt_ != Component::Destructions()) {
        std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
        sweptAt_ = Component::Destructions();
    }
    // Index loop over the entries of the frame's start: a component may wake meanwhile.
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
        // Not a copy of the entry: its life token would cost two atomic steps each.
        Component* component = entries_[i].component;
        auto tick = entries_[i].tick;
        GameObject* o = component->gameObject();
        if (o && !o->IsDestroyPending() && o->ActiveInHierarchy()) tick(component, dt);
    }
}

}  // namespace engine
