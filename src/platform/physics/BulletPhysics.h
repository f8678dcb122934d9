#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/IPhysics.h"

namespace engine {

struct BodyFrame;
struct ShapeKey;
class Collider;
class FrameClock;
class FrameLoop;

// The physics world on Bullet. Steps of FixedDeltaTime run in the Physics phase of the frame
// loop from the scaled frame time (at most a third of a second's worth per frame, so a stall
// does not snowball); at 60 frames a second that is one step a frame. The world is rebuilt
// from the scene as it changes: a collider counts only while it is enabled and its object is
// active, and one whose shape, layer or body changed is made anew at the next step.
class BulletPhysics final : public IPhysics {
public:
    static constexpr float kDefaultStep = 1.0f / 60;
    static constexpr float kMaxFrameSeconds = 1.0f / 3;

    BulletPhysics(FrameLoop& loop, FrameClock& clock, float fixedDeltaTime = kDefaultStep);
    ~BulletPhysics() override;
    BulletPhysics(const BulletPhysics&) = delete;
    BulletPhysics& operator=(const BulletPhysics&) = delete;

    void Register(Collider& collider) override;
    void Unregister(Collider& collider) override;
    void BodyChanged(GameObject& object) override;
    void EnabledChanged(Collider& collider) override;
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) override;
    Vec3 Gravity() const override;
    void SetGravity(Vec3 gravity) override;
    float FixedDeltaTime() const override { return fixedDeltaTime_; }
    void Simulate() override;

    // Colliders currently in the simulated world (tests, benchmarks).
    int ActiveCount() const;

private:
    struct Entry;
    struct World;

    void OnFrame();
    void Wake(Entry& entry);
    void SyncIn();
    void SyncIn(Entry& entry);
    static ShapeKey KeyOf(const Entry& entry, const Collider& collider, const GameObject& object, Vec3 scale);
    void Place(Entry& entry, const BodyFrame& frame, const GameObject& object);
    void SyncOut(Entry& entry);
    void Build(Entry& entry);
    void Release(Entry& entry);
    void CollectTriggerPairs();
    void ReportTriggerEnters();
    Entry* FindSerial(int serial) const;
    void Compact();

    FrameLoop& loop_;
    FrameClock& clock_;
    float fixedDeltaTime_;
    double accumulator_ = 0;
    int handlerId_ = 0;
    int nextSerial_ = 1;
    bool simulating_ = false;
    bool unregistered_ = false;  // an entry waits to be erased
    int inWorldCount_ = 0;
    bool fullLogged_ = false;
    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<Entry>> entries_;  // by serial, ascending
    std::vector<Entry*> awake_;                    // those whose collider is switched on
    // Trigger overlaps (trigger serial, other serial), sorted: this step's and the last one's.
    std::vector<std::pair<int, int>> overlaps_, lastOverlaps_, enters_;
};

}  // namespace engine
