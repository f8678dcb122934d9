#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/core/Vec3.h"

namespace engine {

class Scene;

// A node of the scene: name, active flag, layer, tag, transform, components and children.
// The transform lives on the object itself (local position, euler rotation in degrees,
// scale); world values are derived through the parents and kept until this object or one
// above it moves, so reading them many times a frame costs one walk.
class alignas(64) GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return active_; }
    // Kept from the last answer until this object or one above it is shown, hidden or given
    // another parent: many components ask every frame, and walking the parents each time showed.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // Maps a point of this object's local space to world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Rotation and scale of the world transform, row-major (no translation).
    void WorldMatrix(float m[9]) const;
    // Changes whenever this object's world transform may have changed since it was last asked,
    // so a reader can tell that it has to look again. Asking brings the world values up to
    // date, which is what makes the next move count.
    std::uint32_t TransformVersion() const {
        RefreshWorld();
        return transformVersion_;
    }

    // Hierarchy. SetParent keeps local values by default (worldPositionStays = false).
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    const std::vector<GameObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Slash-separated path of child names below this object ("Root/BG/btnClose").
    GameObject* Find(std::string_view path) const;
    GameObject* Root();

    // Components. AddComponent awakens the new component at once; AttachComponent does not
    // (template loading awakens whole trees when they are instantiated).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        raw->Awake();
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    // This object first, then its children depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        return FirstBelow<T>(includeInactive);
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        AllBelow<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void RemoveComponent(Component* component);
    // Moves whenever a component is attached to or removed from any object: a component
    // found on an object by type and kept since it last moved is still the one found.
    static std::uint64_t ComponentChanges() { return componentChanges_; }

    // Deep copy of this object and its subtree, not parented and not awake yet.
    std::unique_ptr<GameObject> CloneTree() const;
    // Calls Awake on every component of the subtree, parents first.
    void AwakeTree();

    std::weak_ptr<void> LifeToken() const { return life_; }
    bool IsDestroyPending() const { return destroyPending_; }
    bool KeepOnLoad() const { return keepOnLoad_; }

private:
    friend class Scene;
    // The walks below the first object: the parents' active flags are known by then.
    template <typename T>
    T* FirstBelow(bool includeInactive) const {
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (includeInactive || child->active_)
                if (T* t = child->FirstBelow<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void AllBelow(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        for (GameObject* child : children_)
            if (includeInactive || child->active_) child->AllBelow<T>(out, includeInactive);
    }
    Component* Attach(std::unique_ptr<Component> component);
    void DetachFromParent();
    void LocalMatrix(float m[9]) const;
    void ComputeLocalMatrix(float m[9]) const;
    // Marks this subtree's world values stale; a stale object's children are stale too.
    void MarkMoved();
    // The local rotation or scale changed: its matrix is made again, and the subtree moved.
    void MarkReshaped();
    void RefreshWorld() const;
    // This subtree's kept ActiveInHierarchy answers are stale; a stale object's children are
    // stale too, as for MarkMoved.
    void MarkActiveStale();

    // What the per-frame callers touch (moves, the active and destroy checks, the children
    // a move marks) comes first, in one cache line: scene nodes are scattered on the heap and
    // each extra line read per object per frame showed.
    Vec3 localPosition_{};
    mutable bool worldStale_ = true;
    // Rotation and scale of the local transform: moves alone keep it.
    mutable bool localStale_ = true;
    bool destroyPending_ = false;
    mutable bool activeInHierarchy_ = false;
    std::uint32_t transformVersion_ = 0;
    bool active_ = true;
    mutable bool activeStale_ = true;  // activeInHierarchy_ is to be found again
    bool keepOnLoad_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;  // owned: freed with this object
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Vec3 localEuler_{};
    Vec3 localScale_ = Vec3::One();
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // set on scene roots
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    mutable float local_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    mutable float world_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    mutable Vec3 worldPosition_{};
    static inline std::uint64_t componentChanges_ = 0;
};

}  // namespace engine
