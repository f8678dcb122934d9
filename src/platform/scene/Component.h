#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;

// Base of everything attached to a scene object. Components are owned by their object.
class Component {
public:
    Component() = default;
    // A copy is a new component: not attached, with its own life token.
    Component(const Component&) {}
    Component& operator=(const Component&) { return *this; }
    virtual ~Component() = default;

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

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// Clone() for a component that is plainly copyable.
template <typename T>
class ComponentOf : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace engine
