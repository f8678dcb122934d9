#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Animator;
class Component;
class FrameClock;
class FrameLoop;
class ParticleBurst;

// Advances every awake animator and particle burst once per frame, in the Tweens phase, on
// game time. Components enlist themselves when they wake and are held weakly, so destroyed
// ones drop out; those on inactive objects wait.
class AnimationRunner {
public:
    AnimationRunner(FrameLoop& loop, FrameClock& clock);
    ~AnimationRunner();
    AnimationRunner(const AnimationRunner&) = delete;
    AnimationRunner& operator=(const AnimationRunner&) = delete;

    // Adds the component to the runner of the running platform, if there is one.
    static void Enlist(Animator* animator);
    static void Enlist(ParticleBurst* burst);

    void Update(float dt);

private:
    struct Entry {
        Component* component;
        std::weak_ptr<void> life;
        void (*tick)(Component*, float);
    };
    void Add(Component* component, void (*tick)(Component*, float));

    FrameLoop& loop_;
    FrameClock& clock_;
    int handlerId_ = 0;
    std::vector<Entry> entries_;
    std::uint64_t sweptAt_ = 0;  // Component::Destructions() when the gone entries last left
};

}  // namespace engine
