#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Sprite;

// Base of everything attached to a scene object. Components are owned by their object.
class Component {
public:
    Component() = default;
    // A copy is a new component: not attached, with its own life token.
    Component(const Component&) {}
    Component& operator=(const Component&) { return *this; }
    virtual ~Component() { ++destructions_; }

    GameObject* gameObject() const { return owner_; }
    // A token that expires when the component is destroyed; see Ref<T>.
    std::weak_ptr<void> LifeToken() const { return life_; }

    // Type name used by templates ("text", "image", ...) and diagnostics.
    virtual std::string TypeName() const = 0;
    // Deep copy for instantiation; the copy is not attached yet.
    virtual std::unique_ptr<Component> Clone() const = 0;

    // Called once after the component is attached (and, for instances, after the whole
    // tree has been copied).
    virtual void Awake() {}
    // Called just before the component is freed.
    virtual void OnDestroy() {}

    // What an animation's alpha and sprite tracks write on an object: the component of the
    // highest rank takes the track, 0 takes none. Each kind says so itself, so the scene needs
    // to know none of the interface kit's.
    virtual int AlphaRank() const { return 0; }
    virtual void SetAnimatedAlpha(float) {}
    virtual int SpriteRank() const { return 0; }
    virtual void SetAnimatedSprite(const std::shared_ptr<const Sprite>&) {}

    // Moves whenever a component or a scene object is destroyed: a pointer kept since it last
    // moved is still good, so per-frame readers need not ask each life token.
    static std::uint64_t Destructions() { return destructions_; }

    // The T of the ComponentOf<T> this component derives from, or null; lets a lookup by
    // type skip dynamic_cast, which shows up when the whole scene is searched every frame.
    const void* Kind() const { return kind_; }

protected:
    void SetKind(const void* kind) { kind_ = kind; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    const void* kind_ = nullptr;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    static inline std::uint64_t destructions_ = 0;
};

template <typename T>
struct ComponentKind {
    static constexpr char id = 0;
};

// Clone() for a component that is plainly copyable.
template <typename T>
class ComponentOf : public Component {
public:
    ComponentOf() { SetKind(&ComponentKind<T>::id); }
    ComponentOf(const ComponentOf& other) : Component(other) { SetKind(&ComponentKind<T>::id); }
    ComponentOf& operator=(const ComponentOf&) = default;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

// `c` as a T, or null. A T made through ComponentOf<T> (or anything derived from it) carries
// T's kind, so the kind alone answers; other types ask dynamic_cast.
template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<ComponentOf<T>, T>)
        return c->Kind() == &ComponentKind<T>::id ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
}

}  // namespace engine
