#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class AnimationClip;
class Resources;

// A small animation state machine. States play one clip each; the first state is the entry
// state. Firing a trigger that names a state switches to it; a state that does not loop goes
// on to its `next` state (the entry state when empty) when its clip ends. A trigger that names
// no state stays set until ResetTrigger or Rebind, as the model code only fires and reads it.
// A state whose clip is defined in `clips` applies it to the object as it plays (looping
// clips wrap, others hold their last pose); the runner of the platform advances every
// awake animator once per frame on game time, headless too.
class Animator : public ComponentOf<Animator> {
public:
    static constexpr const char* kType = "animator";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);
    void Awake() override;

    struct State {
        std::string name;
        std::string clip;
        float length = 0;  // seconds at speed 1
        bool loop = true;
        std::string next;
    };

    bool enabled = true;
    float speed = 1;
    std::vector<State> states;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;

    // Back to the entry state at time 0 with every parameter cleared.
    void Rebind();
    // Advances the current state by dt × speed seconds (nothing while disabled).
    void Update(float dt);
    // The clip the current state plays, or null when it has none defined.
    const AnimationClip* CurrentClip() const;
    // The current state, or null without states.
    const State* CurrentState() const;
    float StateTime() const { return stateTime_; }
    // Summed clip lengths of the states playing `clipName`, or of every state when empty.
    float ClipLength(const std::string& clipName = "") const;

private:
    // The current state's clip and the targets of its tracks, looked up once rather than every
    // frame; found again when the state, the clip list or the object changes, and a target
    // when it is gone. Copies start unbound: the targets belong to the original's object.
    struct BoundTrack {
        Ref<GameObject> ref;
        GameObject* target = nullptr;   // ref's target, asked again only after a destruction
        Component* receiver = nullptr;  // what an alpha or sprite track writes on the target
    };
    struct Binding {
        Binding() = default;
        Binding(const Binding&) {}
        Binding& operator=(const Binding&) {
            state = nullptr;
            return *this;
        }
        const State* state = nullptr;
        std::string clipName;
        std::size_t clipCount = 0;
        const GameObject* owner = nullptr;
        std::shared_ptr<const AnimationClip> clip;
        std::vector<BoundTrack> tracks;
        std::uint64_t destructions = 0;      // Component::Destructions() when the targets were checked
        std::uint64_t componentChanges = 0;  // GameObject::ComponentChanges() when receivers were found
    };

    void Play(int index);
    int IndexOf(const std::string& name) const;
    const AnimationClip* Bind(const State& state);
    // Drops the targets destroyed and finds the receivers again once anything that could
    // change them happened since the last frame.
    void Revalidate(const AnimationClip& clip);
    GameObject* TargetOf(const AnimationClip& clip, std::size_t track);

    int current_ = 0;
    float stateTime_ = 0;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    Binding bound_;
};

}  // namespace engine
