#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace engine {

class Resources;
class Sprite;

// A burst of `count` particles thrown out from the object in every direction (coin bursts,
// merge sparkle, collect puff). Particles live in the object's local x-y plane, in its units:
// pixels on interface objects, world units in the world. They slow under `gravity` (units
// per second squared, downwards), shrink and fade over `lifetime`. The runner advances them
// headless too; the window backend draws them. Directions are spread evenly with a
// repeatable jitter, so runs are deterministic.
class ParticleBurst : public ComponentOf<ParticleBurst> {
public:
    static constexpr const char* kType = "particleBurst";
    std::string TypeName() const override { return kType; }
    // "sprite": "Atlas/Sprite" as for Image; empty draws plain squares.
    void Read(const nlohmann::json& j, Resources& resources);
    void Awake() override;

    struct Particle {
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
    };

    int count = 12;
    float speed = 300;
    float lifetime = 0.6f;
    float size = 24;
    float gravity = 0;
    bool playOnAwake = false;
    std::shared_ptr<const Sprite> sprite;
    Color color{};

    // Throws a new burst (the old particles stay until they die).
    void Play();
    bool IsPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // 1 at birth, 0 at death.
    float Life(const Particle& p) const { return lifetime > 0 ? 1 - p.age / lifetime : 0; }
    void Update(float dt);

private:
    float NextJitter();

    std::vector<Particle> particles_;
    std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace engine
