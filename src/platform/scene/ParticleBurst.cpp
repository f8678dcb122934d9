/*
 * Reads a burst's settings from JSON and simulates its particles. Awake enlists the component with
 * AnimationRunner and may start a burst at once; Play appends particles at the local origin, and
 * Update ages, moves and drops them. The generator state carries on from one burst to the next, so
 * bursts differ from each other while a run repeats.
 */
#include "platform/scene/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/scene/AnimationRunner.h"
#include "platform/scene/JsonConvert.h"
#include "platform/scene/Resources.h"

namespace engine {

// Bursts above this many particles are cut: a template typo must not stall a frame.
constexpr int kMaxParticles = 256;

void ParticleBurst::Read(const nlohmann::json& j, Resources& resources) {
    // An absent key leaves its field as it was, the member default on a fresh component.
    ReadField(j, "count", count);
    ReadField(j, "speed", speed);
    ReadField(j, "lifetime", lifetime);
    ReadField(j, "size", size);
    ReadField(j, "gravity", gravity);
    ReadField(j, "playOnAwake", playOnAwake);
    ReadField(j, "color", color);
    std::string spriteName;
    ReadField(j, "sprite", spriteName);
    if (spriteName.empty()) return;
    sprite = resources.LoadSprite("Atlas/" + spriteName);
    if (!sprite) Log::Error("ParticleBurst: no sprite Atlas/" + spriteName);
}

void ParticleBurst::Awake() {
    AnimationRunner::Enlist(this);
    if (playOnAwake) Play();
}

// 0..1 from a small linear congruential generator of the burst's own.
float ParticleBurst::NextJitter() {
    seed_ = seed_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Play() {
    int n = std::clamp(count, 0, kMaxParticles);
    float step = 2 * std::numbers::pi_v<float> / static_cast<float>(std::max(n, 1));
    // The cap counts particles still alive from earlier bursts: with 250 alive, a burst of 12 adds
    // only 6.
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < kMaxParticles; ++i) {
        // For 12 particles the step is 30 degrees and the jitter adds less than 18, so directions
        // never swap order.
        float angle = step * (static_cast<float>(i) + NextJitter() * 0.6f);
        float v = speed * (0.6f + 0.4f * NextJitter());
        particles_.push_back({{0, 0}, {std::cos(angle) * v, std::sin(angle) * v}, 0});
    }
}

void ParticleBurst::Update(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.offset = p.offset + p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

}  // namespace engine
