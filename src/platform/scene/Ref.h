#pragma once

#include <memory>

namespace engine {

// A non-owning pointer to a scene object or component that reads as null once the target
// has been destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), token_(target ? target->LifeToken() : std::weak_ptr<void>()) {}

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
