/*
 * Builds animation clips from JSON and writes their sampled values to game objects. FromJson reads
 * each track with its keys sorted by time, which the sampling functions depend on. Apply does all
 * the work in one call: it finds each track's target and receiver, then samples and writes. A
 * caller that runs every frame can instead keep the targets and receivers it found and pass them
 * to the member ApplyTrack; both ways end in the same free function.
 */
#include "platform/scene/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"
#include "platform/scene/Resources.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

// A number is uniform for scale and the z angle for rotation; arrays are vectors.
Vec3 ReadValue(const nlohmann::json& v, Property property) {
    if (v.is_array()) return v.get<Vec3>();
    float f = v.get<float>();
    if (property == Property::Scale) return {f, f, f};
    if (property == Property::Rotation) return {0, 0, f};
    return {f, 0, 0};
}

AnimationClip::Key ReadKey(const nlohmann::json& k, Property property, Resources& resources) {
    AnimationClip::Key key;
    key.time = k.at("time").get<float>();
    const nlohmann::json& v = k.at("value");
    if (property != Property::Sprite) {
        key.value = ReadValue(v, property);
        return key;
    }
    std::string name = v.get<std::string>();
    if (name.empty()) return key;  // no sprite: the graphic shows nothing
    key.sprite = resources.LoadSprite("Atlas/" + name);
    // A sprite that fails to load is logged and its key stays with a null sprite, so the rest of
    // the clip still loads.
    if (!key.sprite) Log::Error("Animator: no sprite Atlas/" + name);
    return key;
}

AnimationClip::Track ReadTrack(const nlohmann::json& t, Resources& resources) {
    AnimationClip::Track track;
    ReadField(t, "path", track.path);
    // The cast relies on these names standing in the order of the Property enumerators. The
    // property is read before the keys because ReadKey needs it to interpret each value.
    track.property = static_cast<Property>(
        EnumIndex(t.at("property"), {"position", "scale", "rotation", "alpha", "sprite"}));
    for (const auto& k : t.at("keys")) track.keys.push_back(ReadKey(k, track.property, resources));
    // Length, Sample and StepKey call front() or back() on the keys unchecked, which is undefined
    // for an empty vector.
    if (track.keys.empty()) throw std::invalid_argument("a track without keys");
    // Stable, so keys that share a time keep their order from the JSON; that order decides which
    // value holds at and after that time.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return track;
}

// The key pair around `time` and the fraction between them.
Vec3 Sample(const std::vector<AnimationClip::Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        float span = b.time - a.time;
        // With keys of 10 at 1 s and 20 at 3 s, time 1.5 gives f = 0.25 and the value 12.5. If two
        // keys share a time, the first one's value holds exactly at that time and the last one's
        // just after it.
        float f = span > 0 ? (time - a.time) / span : 1;
        return a.value + (b.value - a.value) * f;
    }
    return keys.back().value;
}

const AnimationClip::Key& StepKey(const std::vector<AnimationClip::Key>& keys, float time) {
    // Starting from the first key covers times before it. The loop keeps the last key not later
    // than `time`, so with keys at 0 and 1, time 0.9 still gives the key at 0.
    const AnimationClip::Key* at = &keys.front();
    for (const auto& k : keys)
        if (k.time <= time) at = &k;
    return *at;
}

// The component of the highest rank on `o`, or null when none takes the track.
template <typename Rank>
Component* Receiver(GameObject& o, Rank rank) {
    Component* best = nullptr;
    for (const auto& c : o.Components())
        if (rank(*c) > 0 && (!best || rank(*c) > rank(*best))) best = c.get();
    return best;
}

Component* AlphaReceiver(GameObject& o) {
    return Receiver(o, [](const Component& c) { return c.AlphaRank(); });
}

Component* SpriteReceiver(GameObject& o) {
    return Receiver(o, [](const Component& c) { return c.SpriteRank(); });
}

void ApplyTrack(const AnimationClip::Track& track, GameObject& o, Component* receiver, float time) {
    switch (track.property) {
        case Property::Position: o.SetLocalPosition(Sample(track.keys, time)); break;
        case Property::Scale: o.SetLocalScale(Sample(track.keys, time)); break;
        case Property::Rotation: o.SetLocalEulerAngles(Sample(track.keys, time)); break;
        case Property::Alpha:
            if (receiver) receiver->SetAnimatedAlpha(Sample(track.keys, time).x);
            break;
        case Property::Sprite:
            if (receiver) receiver->SetAnimatedSprite(StepKey(track.keys, time).sprite);
            break;
    }
}

}  // namespace

float AnimationClip::Length() const {
    float length = 0;
    // Reads only the last key of each track, which is its latest because the keys are sorted. A
    // clip without tracks has length 0.
    for (const Track& t : tracks) length = std::max(length, t.keys.back().time);
    return length;
}

void AnimationClip::Apply(GameObject& object, float time) const {
    for (const Track& track : tracks) {
        GameObject* target = track.path.empty() ? &object : object.Find(track.path);
        // A child that is not found skips only its own track. The engine:: prefix is needed
        // because the member ApplyTrack hides the free function here.
        if (target) engine::ApplyTrack(track, *target, Receiver(track.property, *target), time);
    }
}

Component* AnimationClip::Receiver(Property property, GameObject& target) {
    if (property == Property::Alpha) return AlphaReceiver(target);
    if (property == Property::Sprite) return SpriteReceiver(target);
    return nullptr;
}

void AnimationClip::ApplyTrack(std::size_t index, GameObject& target, Component* receiver, float time) const {
    if (index < tracks.size()) engine::ApplyTrack(tracks[index], target, receiver, time);
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, Resources& resources) {
    auto clip = std::make_shared<AnimationClip>();
    for (const auto& t : j.at("tracks")) clip->tracks.push_back(ReadTrack(t, resources));
    return clip;
}

}  // namespace engine
