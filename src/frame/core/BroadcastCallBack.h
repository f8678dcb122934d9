#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "frame/core/MsgArgs.h"

// One bus handler: a target object and one of its member functions `void OnX(const MsgArgs&)`.
// Two handlers are equal when they name the same target and the same method, so a handler built
// anew for the same pair unregisters an earlier one.
//
// A free callable (tests, small windows) is registered with an explicit owner key instead; such
// handlers are equal when their owner keys are, whatever the callable.
class BroadcastCallBack {
public:
    using Function = std::function<void(const MsgArgs&)>;

    template <typename T, typename C>
    requires std::is_base_of_v<C, std::remove_cv_t<T>> BroadcastCallBack(T* target,
                                                                         void (C::*method)(const MsgArgs&))
        : BroadcastCallBack(static_cast<C*>(target), method, 0) {}

    template <typename T, typename C>
    requires std::is_base_of_v<C, std::remove_cv_t<T>> BroadcastCallBack(T* target,
                                                                         void (C::*method)(const MsgArgs&)
                                                                             const)
        : BroadcastCallBack(static_cast<const C*>(target), method, 0) {}

    BroadcastCallBack(const void* owner, Function function);

    void operator()(const MsgArgs& objs) const { ops_->invoke(*this, objs); }
    bool operator==(const BroadcastCallBack& other) const;

    const void* Target() const { return target_; }
    // False for a null target, method or callable; the bus refuses those.
    bool Valid() const;

private:
    struct Ops {
        void (*invoke)(const BroadcastCallBack& self, const MsgArgs& objs);
        bool (*sameMethod)(const BroadcastCallBack& a, const BroadcastCallBack& b);
        bool (*hasMethod)(const BroadcastCallBack& self);
    };
    using MethodBytes = unsigned char[2 * sizeof(void*)];

    template <typename C, typename M>
    BroadcastCallBack(C* target, M method, int);

    template <typename C, typename M>
    static M MethodOf(const BroadcastCallBack& self);
    template <typename C, typename M>
    static const Ops* MemberOps();
    static const Ops* FunctionOps();

    void* target_;
    const Ops* ops_;
    alignas(void*) MethodBytes method_{};
    std::shared_ptr<const Function> function_;
};

template <typename C, typename M>
BroadcastCallBack::BroadcastCallBack(C* target, M method, int)
    : target_(const_cast<void*>(static_cast<const void*>(target))),
      ops_(MemberOps<std::remove_cv_t<C>, M>()) {
    static_assert(sizeof(M) <= sizeof(MethodBytes));
    std::memcpy(method_, &method, sizeof(M));
}

template <typename C, typename M>
M BroadcastCallBack::MethodOf(const BroadcastCallBack& self) {
    M method;
    std::memcpy(&method, self.method_, sizeof(M));
    return method;
}

template <typename C, typename M>
const BroadcastCallBack::Ops* BroadcastCallBack::MemberOps() {
    static constexpr Ops ops{
        [](const BroadcastCallBack& self, const MsgArgs& objs) {
            (static_cast<C*>(self.target_)->*MethodOf<C, M>(self))(objs);
        },
        [](const BroadcastCallBack& a, const BroadcastCallBack& b) {
            return MethodOf<C, M>(a) == MethodOf<C, M>(b);
        },
        [](const BroadcastCallBack& self) { return MethodOf<C, M>(self) != nullptr; },
    };
    return &ops;
}
