/*
 * Runs a list of states, each with a length and perhaps a clip, and poses the object from the
 * current one. Awake resets to the first state and enlists with the runner; each Update then
 * advances the state time, applies the clip and moves on when a state that does not loop has
 * ended. Bind, Revalidate and TargetOf share bound_, a cache of the clip, its targets and their
 * receivers, and must run in that order: TargetOf returns a cached raw pointer unchecked, so stale
 * ones have to be dropped first.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/AnimationClip.h"
#include "platform/scene/AnimationRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"

namespace engine {

void Animator::Read(const nlohmann::json& j, Resources& resources) {
    ReadField(j, "enabled", enabled);
    ReadField(j, "speed", speed);
    // Clips are read before the states, since a state takes its default length from its clip.
    if (auto c = j.find("clips"); c != j.end())
        for (const auto& [name, clip] : c->items()) clips[name] = AnimationClip::FromJson(clip, resources);
    auto list = j.find("states");
    if (list == j.end()) return;
    for (const auto& s : list->get<std::vector<nlohmann::json>>()) {
        State state;
        state.name = s.at("name").get<std::string>();
        state.clip = state.name;
        ReadField(s, "clip", state.clip);
        auto clip = clips.find(state.clip);
        if (clip != clips.end()) state.length = clip->second->Length();
        // Read after the clip's length, so an explicit "length" overrides it. A state with neither
        // keeps length 0.
        ReadField(s, "length", state.length);
        ReadField(s, "loop", state.loop);
        ReadField(s, "next", state.next);
        states.push_back(std::move(state));
    }
}

void Animator::Awake() {
    Rebind();
    AnimationRunner::Enlist(this);
}

void Animator::SetTrigger(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) {
        // A name that matches no state is only remembered for IsTriggerSet; the current state
        // plays on.
        triggers_.insert(name);
        return;
    }
    triggers_.erase(name);
    Play(index);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::Rebind() {
    triggers_.clear();
    bools_.clear();
    floats_.clear();
    Play(0);
}

void Animator::Update(float dt) {
    const State* state = CurrentState();
    if (!enabled || !state) return;
    stateTime_ += dt * speed;
    if (const AnimationClip* clip = Bind(*state); clip && gameObject()) {
        float t = stateTime_;
        // At length 2 a state time of 5 samples the clip at 1. Only the sample time wraps;
        // stateTime_ itself keeps growing. The length check avoids fmod by zero, which gives NaN.
        if (state->loop && state->length > 0) t = std::fmod(t, state->length);
        // Holds a state that does not loop at its end when a frame steps past it, so the final
        // pose is applied before the switch below.
        t = std::min(t, state->length);
        Revalidate(*clip);
        for (std::size_t i = 0; i < clip->tracks.size(); ++i)
            if (GameObject* target = TargetOf(*clip, i))
                clip->ApplyTrack(i, *target, bound_.tracks[i].receiver, t);
    }
    if (state->loop || stateTime_ < state->length) return;
    // An empty or unknown `next` leads to state 0. Play restarts at time 0, so time past the end
    // is not carried over: at length 1, a state time of 1.02 loses the 0.02.
    int next = state->next.empty() ? 0 : IndexOf(state->next);
    Play(next < 0 ? 0 : next);
}

const AnimationClip* Animator::Bind(const State& state) {
    // Most animators (the animals') have no clips: nothing to compare.
    if (clips.empty()) {
        bound_.state = nullptr;
        return nullptr;
    }
    // The clip count stands in for the clip list here, so replacing a clip under an existing name
    // does not trigger a new lookup.
    if (bound_.state == &state && bound_.clipCount == clips.size() && bound_.owner == gameObject() &&
        bound_.clipName == state.clip)
        return bound_.clip.get();
    auto it = clips.find(state.clip);
    bound_.clip = it == clips.end() ? nullptr : it->second;
    bound_.state = &state;
    bound_.clipName = state.clip;
    bound_.clipCount = clips.size();
    bound_.owner = gameObject();
    // Every track starts with a null target, which makes TargetOf look it up on first use.
    bound_.tracks.assign(bound_.clip ? bound_.clip->tracks.size() : 0, BoundTrack());
    bound_.destructions = Component::Destructions();
    bound_.componentChanges = GameObject::ComponentChanges();
    return bound_.clip.get();
}

void Animator::Revalidate(const AnimationClip& clip) {
    bool destroyed = bound_.destructions != Component::Destructions();
    if (!destroyed && bound_.componentChanges == GameObject::ComponentChanges()) return;
    for (std::size_t i = 0; i < bound_.tracks.size(); ++i) {
        BoundTrack& b = bound_.tracks[i];
        // The raw target may dangle after a destruction, so it is taken again from the ref before
        // the receiver search uses it. If it comes back null, TargetOf searches by path again.
        if (destroyed) b.target = b.ref.get();
        b.receiver = b.target ? AnimationClip::Receiver(clip.tracks[i].property, *b.target) : nullptr;
    }
    bound_.destructions = Component::Destructions();
    bound_.componentChanges = GameObject::ComponentChanges();
}

GameObject* Animator::TargetOf(const AnimationClip& clip, std::size_t track) {
    BoundTrack& b = bound_.tracks[track];
    // Only found targets are cached. A path without a match is searched again on each Update, so a
    // child added later is picked up.
    if (b.target) return b.target;
    const std::string& path = clip.tracks[track].path;
    GameObject* target = path.empty() ? gameObject() : gameObject()->Find(path);
    b.ref = target;
    b.target = target;
    b.receiver = target ? AnimationClip::Receiver(clip.tracks[track].property, *target) : nullptr;
    return target;
}

const Animator::State* Animator::CurrentState() const {
    // With no states, Play(0) still leaves current_ at 0; this check turns that into null, and
    // Update then does nothing.
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return nullptr;
    return &states[current_];
}

const AnimationClip* Animator::CurrentClip() const {
    const State* state = CurrentState();
    if (!state) return nullptr;
    auto it = clips.find(state->clip);
    return it == clips.end() ? nullptr : it->second.get();
}

float Animator::ClipLength(const std::string& clipName) const {
    float total = 0;
    for (const State& s : states)
        if (clipName.empty() || s.clip == clipName) total += s.length;
    return total;
}

void Animator::Play(int index) {
    current_ = index;
    stateTime_ = 0;
}

int Animator::IndexOf(const std::string& name) const {
    // When names repeat, the first state wins.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
