/*
 * Runs a Bullet world in fixed steps from the frame loop's Physics phase and keeps it in line with
 * the scene. Every registered collider has an Entry; a step copies changed objects in, advances
 * Bullet, writes dynamic poses back and then reports triggers that began to overlap. Entries stay
 * sorted by serial, so overlaps can be kept as plain numbers that outlast a removed collider.
 * Removal during a step is only marked, and the entry is erased when the step ends. A ray cast
 * outside a step syncs the scene in first.
 */
#include "platform/physics/BulletPhysics.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace engine {

// An object's world rotation (unit axes as columns) and scale, read through its transform.
struct BodyFrame {
    Vec3 origin;
    Vec3 axis[3];
    Vec3 scale;
};

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
// The broadphase's extent (bounds outside it are clamped to its edge) and its handle table.
constexpr float kWorldHalfSize = 500;
constexpr unsigned short kMaxHandles = 4096;  // far above a factory and its goods in flight; set up front

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// The object's world transform (kept by the scene) split into unit axes and scale.
BodyFrame ReadFrame(const GameObject& o) {
    float m[9];
    o.WorldMatrix(m);
    BodyFrame f;
    f.origin = o.Position();
    const Vec3 unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float len[3];
    for (int i = 0; i < 3; ++i) {
        // The matrix is stored row by row, so column i is every third element. A column (0, 2, 0)
        // gives length 2 and axis (0, 1, 0).
        Vec3 a{m[i], m[3 + i], m[6 + i]};
        len[i] = a.Length();
        // An axis scaled to nothing has no direction, so the plain unit axis stands in and a
        // division by zero is avoided.
        f.axis[i] = len[i] > 1e-9f ? a * (1.0f / len[i]) : unit[i];
    }
    f.scale = {len[0], len[1], len[2]};
    return f;
}

// Bullet takes the elements row by row; this order puts the axes in the columns.
btMatrix3x3 Basis(const BodyFrame& f) {
    return {f.axis[0].x, f.axis[1].x, f.axis[2].x, f.axis[0].y, f.axis[1].y,
            f.axis[2].y, f.axis[0].z, f.axis[1].z, f.axis[2].z};
}

// Applies rotation only; callers multiply by the scale beforehand.
Vec3 Rotate(const BodyFrame& f, Vec3 v) { return f.axis[0] * v.x + f.axis[1] * v.y + f.axis[2] * v.z; }

// Static and not kinematic (Bullet flags kinematic bodies static too).
bool Fixed(const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o->isStaticObject() && !o->isKinematicObject();
}

// Broadphase pairs: each side's mask must hold the other's layer; two static shapes never pair.
struct LayerFilter : btOverlapFilterCallback {
    // This callback replaces Bullet's default group and mask test, so both directions have to be
    // checked here.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
        if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
        return !(Fixed(a) && Fixed(b));
    }
};

}  // namespace

// What a Bullet object was built from; a difference means it is built again.
struct ShapeKey {
    Collider::Shape shape = Collider::Shape::Box;
    Vec3 center, size, scale;
    float radius = 0;
    bool trigger = false;
    int layer = 0, mask = 0;
    float friction = 0, bounciness = 0;
    bool hasBody = false, kinematic = false, freezeRotation = false;
    float mass = 0, drag = 0, angularDrag = 0;
    bool operator==(const ShapeKey&) const = default;
};

// Bullet keeps raw pointers to the shape, the motion state and, as user pointer, the Entry itself,
// so an Entry must stay at one address. Members are destroyed in reverse order, which lets
// `object` go before the motion state and shape it refers to.
struct BulletPhysics::Entry {
    Collider* collider = nullptr;
    Body* body = nullptr;
    // Given in rising order and not reused; it also sorts the entry list.
    int serial = 0;
    bool bodyKnown = false;  // `body` was looked up since the last change
    ShapeKey built;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> object;
    bool inWorld = false;
    bool awake = false;  // in the list looked at every step
    // The object's transform version as last read or written, to notice moves made by code.
    std::uint32_t seenVersion = 0;

    // Asks how the object was built, not what the body's flag says now, so a change of kind counts
    // only after the rebuild.
    bool Dynamic() const { return body && !built.kinematic; }
};

// Bullet gets plain pointers to these members, so `world` is declared after the parts it is built
// from.
struct BulletPhysics::World {
    btDefaultCollisionConfiguration config;
    // Goods are spheres rolling on boxes: the closed-form test instead of the general convex one.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btCollisionDispatcher dispatcher{&config};
    // Sweep and prune over a fixed handle table: bodies come and go without touching the heap.
    // Without its ray accelerator (a tree that allocates per body) a ray test visits every
    // handle, which the layer filter keeps cheap.
    btAxisSweep3 broadphase{btVector3(-kWorldHalfSize, -kWorldHalfSize, -kWorldHalfSize),
                            btVector3(kWorldHalfSize, kWorldHalfSize, kWorldHalfSize), kMaxHandles, nullptr,
                            true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;
    Vec3 gravity{0, -9.81f, 0};

    World() {
        // Serves pairs that arrive with the box first and the sphere second.
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Sleeping static shapes are then skipped when bounds are updated, so Place has to refresh
        // theirs.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(ToBt(gravity));
    }
};

// A step of zero or less falls back to kDefaultStep, since OnFrame's loop would never finish with
// it.
BulletPhysics::BulletPhysics(FrameLoop& loop, FrameClock& clock, float fixedDeltaTime)
    : loop_(loop),
      clock_(clock),
      fixedDeltaTime_(fixedDeltaTime > 0 ? fixedDeltaTime : kDefaultStep),
      world_(std::make_unique<World>()) {
    overlaps_.reserve(64);
    lastOverlaps_.reserve(64);
    enters_.reserve(16);
    handlerId_ = loop_.Add(FramePhase::Physics, [this] { OnFrame(); });
}

BulletPhysics::~BulletPhysics() {
    loop_.Remove(handlerId_);
    for (auto& e : entries_) {
        Release(*e);
        // The collider may live on, so it must not keep a pointer to this world.
        if (e->collider) e->collider->world_ = nullptr;
    }
}

void BulletPhysics::OnFrame() {
    // Time is saved up and spent in whole steps: with a step of 0.02, a frame of 0.05 runs two and
    // carries 0.01 over. The cap limits how many steps one long frame can cause.
    accumulator_ += std::min(clock_.DeltaTime(), kMaxFrameSeconds);
    // A little slack so float frame times that add up to a step still make one.
    while (accumulator_ >= fixedDeltaTime_ - 1e-6) {
        Simulate();
        accumulator_ -= fixedDeltaTime_;
    }
    // The slack can leave the remainder just below zero; that sliver is dropped.
    accumulator_ = std::max(accumulator_, 0.0);
}

// Registering twice with the same world does nothing. Appending with a rising serial keeps
// entries_ sorted, which FindSerial relies on.
void BulletPhysics::Register(Collider& collider) {
    if (collider.world_ == this) return;
    auto entry = std::make_unique<Entry>();
    entry->collider = &collider;
    entry->serial = nextSerial_++;
    collider.world_ = this;
    collider.serial_ = entry->serial;
    entries_.push_back(std::move(entry));
    if (collider.Enabled()) Wake(*entries_.back());
}

void BulletPhysics::EnabledChanged(Collider& collider) {
    if (collider.world_ != this || !collider.Enabled()) return;  // switched off: the next step sees it
    if (Entry* e = FindSerial(collider.serial_)) Wake(*e);
}

// The flag keeps an entry from being listed twice.
void BulletPhysics::Wake(Entry& e) {
    if (e.awake) return;
    e.awake = true;
    awake_.push_back(&e);
}

// The Bullet object leaves the world at once, but during a step the Entry stays, without its
// collider, until Compact.
void BulletPhysics::Unregister(Collider& collider) {
    collider.world_ = nullptr;
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->collider == &collider; });
    if (it == entries_.end()) return;
    Release(**it);
    (*it)->collider = nullptr;
    (*it)->body = nullptr;
    // While triggers report, serials are looked up in the list: erase afterwards.
    if (simulating_) {
        unregistered_ = true;
        return;
    }
    // awake_ holds raw pointers, so the entry has to leave it before the erase below frees it.
    std::erase(awake_, it->get());
    entries_.erase(it);
}

// Only forgets the cached body. The next SyncIn looks it up again, and a changed key then leads to
// a rebuild.
void BulletPhysics::BodyChanged(GameObject& object) {
    for (auto& e : entries_)
        if (e->collider && e->collider->gameObject() == &object) {
            e->body = nullptr;
            e->bodyKnown = false;
        }
}

Vec3 BulletPhysics::Gravity() const { return world_->gravity; }

// Dynamic bodies take their gravity from the stored field at each SyncIn, because Build turns the
// world's own gravity off for them.
void BulletPhysics::SetGravity(Vec3 gravity) {
    world_->gravity = gravity;
    world_->world.setGravity(ToBt(gravity));
}

int BulletPhysics::ActiveCount() const { return inWorldCount_; }

void BulletPhysics::Simulate() {
    simulating_ = true;
    SyncIn();
    // Zero substeps makes Bullet advance by exactly the given time; OnFrame has already cut the
    // time into steps.
    world_->world.stepSimulation(fixedDeltaTime_, 0, fixedDeltaTime_);
    // Bullet's own list of moving bodies: the static scenery is not visited.
    const auto& moving = world_->world.getNonStaticRigidBodies();
    for (int i = 0; i < moving.size(); ++i) {
        auto* e = static_cast<Entry*>(moving[i]->getUserPointer());
        if (e->Dynamic()) SyncOut(*e);
    }
    // Callbacks run after all poses are written back, so they see the finished step.
    CollectTriggerPairs();
    ReportTriggerEnters();
    simulating_ = false;
    if (unregistered_) Compact();
}

void BulletPhysics::SyncIn() {
    // Only colliders switched on are looked at. Index loop: one woken meanwhile is appended.
    for (std::size_t i = 0; i < awake_.size(); ++i) {
        Entry& e = *awake_[i];
        SyncIn(e);
        // Only a disabled collider leaves the list. One on an inactive object stays, so it returns
        // to the world once the object is active again, without a call to Wake.
        if (!e.collider || !e.collider->Enabled()) e.awake = false;
    }
    std::erase_if(awake_, [](const Entry* e) { return !e->awake; });
}

void BulletPhysics::SyncIn(Entry& e) {
    Collider* c = e.collider;
    GameObject* o = c ? c->gameObject() : nullptr;
    if (!o || !c->Enabled() || !o->ActiveInHierarchy() || o->IsDestroyPending()) {
        // The built object and shape are kept, so an unchanged collider can come back without a
        // rebuild.
        Release(e);
        return;
    }
    if (!e.bodyKnown) {
        e.body = o->GetComponent<Body>();
        // A body being destroyed can still be found on the object, but counts as gone.
        if (e.body && e.body->destroying_) e.body = nullptr;
        e.bodyKnown = true;
    }
    // An object that has not moved since the last look keeps its pose and scale.
    bool moved = !e.object || o->TransformVersion() != e.seenVersion;
    BodyFrame f;
    if (moved) f = ReadFrame(*o);
    // For an unmoved object the built scale is reused, which saves reading the matrix.
    ShapeKey key = KeyOf(e, *c, *o, moved ? f.scale : e.built.scale);
    if (!e.object || !(key == e.built)) {
        // The old object must be out of the world before Build replaces the shape it points to.
        Release(e);
        // When only a setting such as friction changed, the frame has not been read yet.
        if (!moved) f = ReadFrame(*o);
        key.scale = f.scale;
        e.built = key;
        Build(e);
        moved = true;
    }
    if (!e.inWorld) {
        // The handle table is fixed, so at most 4095 objects go in. One left out is tried again at
        // each sync, though the message is logged once.
        if (inWorldCount_ >= kMaxHandles - 1) {
            if (!fullLogged_) Log::Error("physics world full: a collider is left out");
            fullLogged_ = true;
            return;
        }
        ++inWorldCount_;
        // The layer becomes a single bit, so layer 3 gives 8; the & 31 keeps the shift in range.
        int group = static_cast<int>(1u << (key.layer & 31));
        world_->world.addRigidBody(e.object.get(), group, key.mask);
        e.inWorld = true;
        // An object that returns unmoved is still placed, which also refreshes a static shape's
        // bounds.
        if (!moved) f = ReadFrame(*o);
        moved = true;
    }
    if (moved) Place(e, f, *o);
    if (e.Dynamic()) {
        btRigidBody& b = *e.object;
        // Set at every sync, so a changed useGravity or world gravity takes effect at the next
        // step.
        b.setGravity(e.body->useGravity ? ToBt(world_->gravity) : btVector3(0, 0, 0));
        // Copied in only while the flag is set; otherwise the velocity Bullet worked out stands.
        if (e.body->velocityDirty_) {
            b.setLinearVelocity(ToBt(e.body->velocity_));
            e.body->velocityDirty_ = false;
        }
    }
}

// Position is not part of the key: a move goes through Place and needs no rebuild. Without a body,
// the body fields keep their defaults and so compare equal.
ShapeKey BulletPhysics::KeyOf(const Entry& e, const Collider& c, const GameObject& o, Vec3 scale) {
    ShapeKey key{c.shape,   c.center, c.size,     scale,        c.radius,         c.isTrigger,
                 o.Layer(), c.mask,   c.friction, c.bounciness, e.body != nullptr};
    if (e.body) {
        key.kinematic = e.body->isKinematic;
        key.freezeRotation = e.body->freezeRotation;
        key.mass = e.body->mass;
        key.drag = e.body->drag;
        key.angularDrag = e.body->angularDrag;
    }
    return key;
}

void BulletPhysics::Place(Entry& e, const BodyFrame& f, const GameObject& o) {
    // The shape sits at the collider's centre, not at the object's origin: centre (0, 1, 0) with a
    // y scale of 2 lies 2 units along the object's y axis.
    btTransform pose(Basis(f), ToBt(f.origin + Rotate(f, Mul(e.built.center, f.scale))));
    // Bullet reads a kinematic body's pose from its motion state at each step, so a stale one
    // there would undo the move.
    if (e.motion) e.motion->setWorldTransform(pose);
    e.object->setWorldTransform(pose);
    // With both poses equal, Bullet derives no velocity from the jump.
    e.object->setInterpolationWorldTransform(pose);
    // Bodies get their bounds every step; a static shape only when it moves.
    if (!e.body) world_->world.updateSingleAabb(e.object.get());
    e.seenVersion = o.TransformVersion();
}

void BulletPhysics::Build(Entry& e) {
    const ShapeKey& k = e.built;
    if (k.shape == Collider::Shape::Sphere) {
        // A sphere cannot be stretched, so the largest scale counts: radius 0.5 with scale (1, 2,
        // 1) gives 1. The lower limit keeps a zero size from making an empty shape.
        float s = std::max({k.scale.x, k.scale.y, k.scale.z});
        e.shape = std::make_unique<btSphereShape>(std::max(k.radius * s, 1e-4f));
    } else {
        // Bullet wants half extents: size 2 with scale 3 gives 3. Abs turns a negative size into a
        // usable one.
        Vec3 half = Abs(Mul(k.size, k.scale)) * 0.5f;
        e.shape = std::make_unique<btBoxShape>(
            ToBt({std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)}));
    }
    bool dynamic = k.hasBody && !k.kinematic;
    // Bullet takes mass 0 as immovable, which suits both bare colliders and kinematic bodies.
    float mass = dynamic ? k.mass : 0;
    btVector3 inertia(0, 0, 0);
    // Inertia left at zero means that contacts cannot turn the body.
    if (dynamic && !k.freezeRotation) e.shape->calculateLocalInertia(mass, inertia);
    // Dynamic bodies need no motion state, as SyncOut reads the pose from the object itself.
    if (k.kinematic) e.motion = std::make_unique<btDefaultMotionState>();
    btRigidBody::btRigidBodyConstructionInfo info(mass, e.motion.get(), e.shape.get(), inertia);
    info.m_friction = k.friction;
    info.m_restitution = k.bounciness;
    info.m_linearDamping = std::clamp(k.drag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(k.angularDrag, 0.0f, 1.0f);
    e.object = std::make_unique<btRigidBody>(info);
    btRigidBody& b = *e.object;
    // The way back from Bullet's lists, contacts and ray hits to the Entry.
    b.setUserPointer(&e);
    int flags = b.getCollisionFlags();
    // Contacts are still found, which CollectTriggerPairs needs, but they push nothing.
    if (k.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (k.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    if (k.hasBody) {
        // Few bodies, and a resting one must still notice a moving floor or trigger.
        b.setActivationState(DISABLE_DEACTIVATION);
    }
    if (dynamic) {
        // Without this flag, adding the body to the world would replace its own gravity with the
        // world's.
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (k.freezeRotation) {
            // A body that cannot turn needs no gyroscopic term.
            b.setAngularFactor(0);
            b.setFlags(b.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        }
        // Keeps fast bodies from passing through thin shapes within one step. With a reach of 1,
        // the swept test starts once a step covers more than 0.5 and uses a sphere of radius 0.4.
        float reach = static_cast<float>(e.shape->getAngularMotionDisc());
        b.setCcdMotionThreshold(reach * 0.5f);
        b.setCcdSweptSphereRadius(reach * 0.4f);
        // SyncOut stores the velocity after each step, so a rebuilt body carries on at the speed
        // it had.
        b.setLinearVelocity(ToBt(e.body->velocity_));
        e.body->velocityDirty_ = false;
    }
}

// Does nothing for an entry outside the world, so callers need not check and the count stays
// right.
void BulletPhysics::Release(Entry& e) {
    if (!e.inWorld) return;
    world_->world.removeRigidBody(e.object.get());
    e.inWorld = false;
    --inWorldCount_;
}

void BulletPhysics::SyncOut(Entry& e) {
    GameObject* o = e.collider->gameObject();
    const btTransform& t = e.object->getWorldTransform();
    BodyFrame f = ReadFrame(*o);
    // With frozen rotation the object's own angles are left alone, and the axes read above serve
    // for the centre offset.
    if (!e.built.freezeRotation) {
        const btMatrix3x3& m = t.getBasis();
        for (int i = 0; i < 3; ++i) f.axis[i] = FromBt(m.getColumn(i));
        glm::mat4 world(1.0f);
        for (int i = 0; i < 3; ++i) world[i] = {f.axis[i].x, f.axis[i].y, f.axis[i].z, 0};
        glm::mat4 parent(1.0f);
        if (const GameObject* p = o->Parent()) {
            BodyFrame pf = ReadFrame(*p);
            for (int i = 0; i < 3; ++i) parent[i] = {pf.axis[i].x, pf.axis[i].y, pf.axis[i].z, 0};
        }
        float y, x, z;
        // The transpose of a pure rotation is its inverse, so this takes the parent's rotation
        // out: a world yaw of 90 under a parent yaw of 30 gives 60. The angles come back in the
        // order y, x, z.
        glm::extractEulerAngleYXZ(glm::transpose(parent) * world, y, x, z);
        o->SetLocalEulerAngles({x * kRadToDeg, y * kRadToDeg, z * kRadToDeg});
    }
    // Undoes the centre offset that Place added.
    o->SetPosition(FromBt(t.getOrigin()) - Rotate(f, Mul(e.built.center, f.scale)));
    // Taken after both writes, so the next SyncIn does not mistake them for a move made by code.
    e.seenVersion = o->TransformVersion();
    e.body->velocity_ = FromBt(e.object->getLinearVelocity());
}

void BulletPhysics::CollectTriggerPairs() {
    overlaps_.clear();
    btCollisionDispatcher& d = world_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        auto* a = static_cast<Entry*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<Entry*>(m->getBody1()->getUserPointer());
        if (!a || !b || !(a->built.trigger || b->built.trigger)) continue;
        bool touching = false;
        // Bullet can keep contact points for shapes that are merely close; only a negative
        // distance means overlap.
        for (int j = 0; j < m->getNumContacts() && !touching; ++j)
            touching = m->getContactPoint(j).getDistance() < 0;
        if (!touching) continue;
        // The trigger comes first in a pair, so two triggers that overlap give two pairs and each
        // hears of the other.
        if (a->built.trigger) overlaps_.emplace_back(a->serial, b->serial);
        if (b->built.trigger) overlaps_.emplace_back(b->serial, a->serial);
    }
    // Both the search below and the one in the next step need sorted pairs. If the last step held
    // (3, 7) and this one holds (3, 7) and (3, 9), only (3, 9) is an enter.
    std::sort(overlaps_.begin(), overlaps_.end());
    enters_.clear();
    for (const auto& pair : overlaps_)
        if (!std::binary_search(lastOverlaps_.begin(), lastOverlaps_.end(), pair)) enters_.push_back(pair);
    // This step's pairs become the next one's comparison, and both buffers are reused.
    std::swap(overlaps_, lastOverlaps_);
}

void BulletPhysics::ReportTriggerEnters() {
    for (const auto& [triggerSerial, otherSerial] : enters_) {
        // Looked up anew for each pair, because a callback may have unregistered a collider.
        Entry* trigger = FindSerial(triggerSerial);
        Entry* other = FindSerial(otherSerial);
        // An earlier callback may have switched either side off.
        if (!trigger || !other || !trigger->inWorld || !other->inWorld) continue;
        if (!trigger->collider->IsActiveAndEnabled() || !other->collider->IsActiveAndEnabled()) continue;
        trigger->collider->triggerEnter.Invoke(*other->collider);
    }
}

// Binary search by serial; an entry whose collider is gone but which Compact has not yet erased
// counts as not found.
BulletPhysics::Entry* BulletPhysics::FindSerial(int serial) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const auto& e, int s) { return e->serial < s; });
    if (it == entries_.end() || (*it)->serial != serial || !(*it)->collider) return nullptr;
    return it->get();
}

void BulletPhysics::Compact() {
    unregistered_ = false;
    // Goes first, while the entries these pointers lead to still exist.
    std::erase_if(awake_, [](const Entry* e) { return !e->collider; });
    std::erase_if(entries_, [](const auto& e) { return !e->collider; });
}

bool BulletPhysics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    hit = RaycastHit{};
    // Written as a negation so that NaN is refused too; the hit has already been reset by then.
    if (!(maxDistance > 0)) return false;
    // Objects shown or moved since the last step count at once.
    if (!simulating_) {
        SyncIn();
        // Place leaves the bounds of bodies to the next step, so the ray would otherwise test old
        // ones.
        world_->world.updateAabbs();
    }
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        int layers = 0;
        // Replaces the usual group and mask test: the ray has no layer of its own and asks only
        // for the layers in its mask. Triggers can be hit as well.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            auto* e = static_cast<const Entry*>(o->getUserPointer());
            return e && e->collider && LayerMask::Contains(layers, e->built.layer);
        }
    };
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(maxDistance));
    Callback callback(from, to);
    callback.layers = layerMask;
    world_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    auto* e = static_cast<Entry*>(callback.m_collisionObject->getUserPointer());
    hit.collider = e->collider;
    hit.gameObject = e->collider->gameObject();
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld);
    // The fraction runs from 0 to 1 along the ray: 0.25 of a maximum of 40 is a distance of 10.
    hit.distance = static_cast<float>(callback.m_closestHitFraction) * maxDistance;
    return true;
}

}  // namespace engine
