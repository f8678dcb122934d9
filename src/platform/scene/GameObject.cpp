/*
 * Implements the scene tree: each object owns its components and children, and derives its world
 * placement and active state from its parents. Both are cached and computed on demand; setters
 * only mark an object and its descendants stale, and the next read refreshes what it needs up
 * through the parents. Copies are made in two steps, CloneTree and then AwakeTree, so components
 * wake in a complete tree. A root's siblings are kept by its Scene.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Matrices are 3 by 3, stored by rows. The output must not be one of the inputs, since entries are
// written while the inputs are still being read.
void Multiply(const float a[9], const float b[9], float out[9]) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r * 3 + c] = a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c];
}

Vec3 Apply(const float m[9], Vec3 v) {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

bool Invert(const float m[9], float out[9]) {
    float det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                m[2] * (m[3] * m[7] - m[4] * m[6]);
    // A scale of zero on any axis makes the determinant zero, and there is no inverse. Very small
    // scales count too: 0.00005 on each axis gives 1.25e-13, which is refused.
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    out[0] = (m[4] * m[8] - m[5] * m[7]) * inv;
    out[1] = (m[2] * m[7] - m[1] * m[8]) * inv;
    out[2] = (m[1] * m[5] - m[2] * m[4]) * inv;
    out[3] = (m[5] * m[6] - m[3] * m[8]) * inv;
    out[4] = (m[0] * m[8] - m[2] * m[6]) * inv;
    out[5] = (m[2] * m[3] - m[0] * m[5]) * inv;
    out[6] = (m[3] * m[7] - m[4] * m[6]) * inv;
    out[7] = (m[1] * m[6] - m[0] * m[7]) * inv;
    out[8] = (m[0] * m[4] - m[1] * m[3]) * inv;
    return true;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    ++Component::destructions_;
    // OnDestroy runs for the whole list before anything is freed, so a component can still reach
    // its siblings and the children here. The components themselves go after this body, once the
    // children have been deleted.
    for (auto& c : components_) c->OnDestroy();
    for (GameObject* child : children_) {
        child->parent_ = nullptr;
        delete child;
    }
}

bool GameObject::ActiveInHierarchy() const {
    if (activeStale_) {
        // An object that is itself inactive answers without asking its parent, so the parent may
        // stay stale.
        activeInHierarchy_ = active_ && (!parent_ || parent_->ActiveInHierarchy());
        activeStale_ = false;
    }
    return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    MarkActiveStale();
}

void GameObject::MarkActiveStale() {
    // Stopping early is sound because the descendants of a stale object are stale too, or sit
    // under an inactive object whose answer does not depend on its parents.
    if (activeStale_) return;
    activeStale_ = true;
    for (GameObject* child : children_) child->MarkActiveStale();
}

void GameObject::SetLocalPosition(Vec3 p) {
    bool moved = !(p == localPosition_);
    localPosition_ = p;
    // The position is no part of the 3 by 3 matrix, so the local matrix stays valid here, unlike
    // after a turn or a scale.
    if (moved) MarkMoved();
}

void GameObject::SetLocalEulerAngles(Vec3 e) {
    if (e == localEuler_) return;
    localEuler_ = e;
    MarkReshaped();
}

void GameObject::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkReshaped();
}

void GameObject::MarkReshaped() {
    // Set separately because MarkMoved returns early when the world placement is already stale,
    // and the local matrix would then keep its old shape.
    localStale_ = true;
    MarkMoved();
}

void GameObject::MarkMoved() {
    // RefreshWorld refreshes the parents first, so a stale object has no fresh descendants and the
    // walk can stop. It also means several moves without a read in between raise the version once.
    if (worldStale_) return;
    worldStale_ = true;
    ++transformVersion_;
    for (GameObject* child : children_) child->MarkMoved();
}

void GameObject::RefreshWorld() const {
    if (!worldStale_) return;
    LocalMatrix(world_);
    worldPosition_ = localPosition_;
    if (parent_) {
        parent_->RefreshWorld();
        float local[9];
        // Multiply can't work in place, hence the copy. With a parent at x = 10 scaled by 2, a
        // child at local x = 3 lands at 2 * 3 + 10 = 16.
        std::copy(world_, world_ + 9, local);
        Multiply(parent_->world_, local, world_);
        worldPosition_ = Apply(parent_->world_, localPosition_) + parent_->worldPosition_;
    }
    worldStale_ = false;
}

void GameObject::LocalMatrix(float m[9]) const {
    if (localStale_) {
        ComputeLocalMatrix(local_);
        localStale_ = false;
    }
    std::copy(local_, local_ + 9, m);
}

void GameObject::ComputeLocalMatrix(float m[9]) const {
    // Most scene nodes are not turned: no trigonometry for them.
    if (localEuler_ == Vec3{}) {
        const float s[9] = {localScale_.x, 0, 0, 0, localScale_.y, 0, 0, 0, localScale_.z};
        std::copy(s, s + 9, m);
        return;
    }
    constexpr float kDeg = 3.14159265358979f / 180.0f;
    float cx = std::cos(localEuler_.x * kDeg), sx = std::sin(localEuler_.x * kDeg);
    float cy = std::cos(localEuler_.y * kDeg), sy = std::sin(localEuler_.y * kDeg);
    float cz = std::cos(localEuler_.z * kDeg), sz = std::sin(localEuler_.z * kDeg);
    // Rotation applied z first, then x, then y.
    float rz[9] = {cz, -sz, 0, sz, cz, 0, 0, 0, 1};
    float rx[9] = {1, 0, 0, 0, cx, -sx, 0, sx, cx};
    float ry[9] = {cy, 0, sy, 0, 1, 0, -sy, 0, cy};
    float s[9] = {localScale_.x, 0, 0, 0, localScale_.y, 0, 0, 0, localScale_.z};
    float t1[9], t2[9], r[9];
    // Points are multiplied from the right, so the scale acts first and the y turn last. With x
    // scaled by 2 and a z turn of 90 degrees, (1, 0, 0) becomes (2, 0, 0) and then (0, 2, 0).
    Multiply(rx, rz, t1);
    Multiply(ry, t1, r);
    Multiply(r, s, t2);
    std::copy(t2, t2 + 9, m);
}

void GameObject::WorldMatrix(float m[9]) const {
    RefreshWorld();
    std::copy(world_, world_ + 9, m);
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    RefreshWorld();
    return Apply(world_, local) + worldPosition_;
}

// Under a world matrix that can't be inverted the result is the zero vector, so SetPosition then
// puts a child at its parent's origin.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    RefreshWorld();
    float inv[9];
    if (!Invert(world_, inv)) return {};
    return Apply(inv, world - worldPosition_);
}

Vec3 GameObject::Position() const {
    RefreshWorld();
    return worldPosition_;
}

void GameObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void GameObject::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
        MarkMoved();
    } else if (scene_) {
        scene_->ReleaseRoot(this);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused as
    // well. A cycle would make Root and the upward refreshes run forever.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent refused: the new parent is inside " + name_);
            return;
        }
    // Taken before detaching: a child's own scene_ is cleared when it gets a parent, so the scene
    // is reached through the root.
    Scene* scene = Root()->scene_;
    if (!parent && !scene) {
        Log::Error("SetParent refused: " + name_ + " belongs to no scene");
        return;
    }
    // Also read before detaching, while the old parent still counts. Just the position can be
    // kept; the local turn and scale are left alone and now act under the new parent. Moving a
    // child at world x = 4 below an unturned, unscaled parent at 10 gives it local x = -6.
    Vec3 world = Position();
    DetachFromParent();
    if (parent) {
        parent->children_.push_back(this);
        parent_ = parent;
        scene_ = nullptr;
    } else {
        scene->AdoptRoot(this);
    }
    MarkActiveStale();
    MarkMoved();
    if (worldPositionStays) SetPosition(world);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index];
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return scene_ ? scene_->RootIndex(this) : 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) {
        if (scene_) scene_->SetRootIndex(this, index);
        return;
    }
    auto& list = parent_->children_;
    std::erase(list, this);
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Clamping
    // sends negatives to the front and large values to the end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Each part names a direct child, and empty parts are skipped, so "a//b" equals "a/b". The first
// child of a name is followed without going back: if a second "a" holds the "b", the result is
// null. An empty path also gives null, not this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (GameObject* child : node->children_)
            if (child->name_ == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Takes ownership but does not call Awake. The raised change count makes animators look up their
// receivers again.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    ++componentChanges_;
    components_.push_back(std::move(component));
    return components_.back().get();
}

// A component that is not on this object is ignored. Otherwise it is told while still attached,
// and erasing it frees it, so pointers to it are dead afterwards.
void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    (*it)->OnDestroy();
    ++componentChanges_;
    components_.erase(it);
}

std::unique_ptr<GameObject> GameObject::CloneTree() const {
    auto copy = std::make_unique<GameObject>(name_);
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->active_ = active_;
    copy->localPosition_ = localPosition_;
    copy->localEuler_ = localEuler_;
    copy->localScale_ = localScale_;
    for (auto& c : components_) copy->Attach(c->Clone());
    for (GameObject* child : children_) {
        // The released child now belongs to the copy, whose destructor deletes it. The top copy
        // has neither parent nor scene, and placing it is left to the caller.
        GameObject* c = child->CloneTree().release();
        c->parent_ = copy.get();
        copy->children_.push_back(c);
    }
    return copy;
}

void GameObject::AwakeTree() {
    // Loops by index because Awake may append components or children, which could invalidate
    // iterators; the appended ones are reached by the same loop. Parents wake before their
    // children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Awake();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeTree();
}

}  // namespace engine
