/*
 * Holds the parts of a handler that don't depend on the target's class: equality, validity and the
 * table for free callables.
 */
#include "frame/core/BroadcastCallBack.h"

BroadcastCallBack::BroadcastCallBack(const void* owner, Function function)
    : target_(const_cast<void*>(owner)),
      ops_(FunctionOps()),
      function_(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

bool BroadcastCallBack::operator==(const BroadcastCallBack& other) const {
    // Comparing the tables first ensures that sameMethod reads both method_ buffers as the same
    // pointer type.
    return target_ == other.target_ && ops_ == other.ops_ && ops_->sameMethod(*this, other);
}

bool BroadcastCallBack::Valid() const { return target_ != nullptr && ops_->hasMethod(*this); }

const BroadcastCallBack::Ops* BroadcastCallBack::FunctionOps() {
    static constexpr Ops ops{
        [](const BroadcastCallBack& self, const MsgArgs& objs) { (*self.function_)(objs); },
        [](const BroadcastCallBack&, const BroadcastCallBack&) { return true; },
        [](const BroadcastCallBack& self) { return self.function_ != nullptr; },
    };
    // One static table per kind, so equal ops_ pointers mean equal kinds.
    return &ops;
}
