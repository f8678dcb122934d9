#pragma once

#include "frame/core/TypeName.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/WindowMgr.h"

// Base of the concrete windows: T is the window class itself. Instance() creates the window
// through WindowMgr on first use (without opening it); null when its creation failed.
template <typename T>
class BaseWindowWrapper : public BaseWindow {
public:
    BaseWindowWrapper() { SetWindowName(TypeNameOf<T>()); }

    static T* Instance() {
        if (T* t = instance_.get()) return t;
        instance_ = engine::Ref<T>(dynamic_cast<T*>(WindowMgr::Instance().GetWindow(TypeNameOf<T>())));
        return instance_.get();
    }

    std::string TypeName() const override { return TypeNameOf<T>(); }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

private:
    static inline engine::Ref<T> instance_;
};
