#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Vec3.h"

namespace engine {

class Component;
class GameObject;
class Resources;
class Sprite;

// Keyed tracks that move, scale, rotate, fade or swap the sprite of an object or of a child
// found by path, sampled at a time in seconds. Values between keys are linear; sprites
// switch at their key. Before the first key a track holds its first value, after the last
// its last one.
class AnimationClip {
public:
    enum class Property : int { Position, Scale, Rotation, Alpha, Sprite };

    struct Key {
        float time = 0;
        Vec3 value{};
        std::shared_ptr<const Sprite> sprite;
    };
    struct Track {
        std::string path;  // child path below the animated object; "" is the object itself
        Property property = Property::Position;
        std::vector<Key> keys;  // ascending time
    };

    std::vector<Track> tracks;

    // The time of the last key of any track.
    float Length() const;
    void Apply(GameObject& object, float time) const;
    // The component an alpha or sprite track of `property` writes on `target`, or null (also
    // for the properties of the object itself); callers may keep it while
    // GameObject::ComponentChanges() and Component::Destructions() stand.
    static Component* Receiver(Property property, GameObject& target);
    // Track `index` on its target (the object itself or the child its path names), with the
    // receiver found for it.
    void ApplyTrack(std::size_t index, GameObject& target, Component* receiver, float time) const;

    // Throws std::invalid_argument (or a json error) on a malformed clip.
    static std::shared_ptr<const AnimationClip> FromJson(const nlohmann::json& j, Resources& resources);
};

}  // namespace engine
