#include "platform/scene/Animator.h"

#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"

namespace engine {

void Animator::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "enabled", enabled);
    ReadField(j, "speed", speed);
    auto list = j.find("states");
    if (list == j.end()) return;
    for (const auto& s : list->get<std::vector<nlohmann::json>>()) {
        State state;
        state.name = s.at("name").get<std::string>();
        state.clip = state.name;
        ReadField(s, "clip", state.clip);
        ReadField(s, "length", state.length);
        ReadField(s, "loop", state.loop);
        ReadField(s, "next", state.next);
        states.push_back(std::move(state));
    }
}

void Animator::SetTrigger(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) {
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
    if (state->loop || stateTime_ < state->length) return;
    int next = state->next.empty() ? 0 : IndexOf(state->next);
    Play(next < 0 ? 0 : next);
}

const Animator::State* Animator::CurrentState() const {
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return nullptr;
    return &states[current_];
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
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
