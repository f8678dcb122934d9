#pragma once

#include <type_traits>

#include "frame/core/BaseSend.h"
#include "frame/core/BroadcastCallBack.h"
#include "frame/core/MsgArgs.h"
#include "frame/core/SendType.h"

// The game's message bus.
//
//   Send::RegisterMsg(SendType::GoldChange, this, &TopPanelProxy::OnGoldChange);
//   Send::SendMsg(SendType::GoldChange, change, gold);          // doubles stay doubles
//   void TopPanelProxy::OnGoldChange(const MsgArgs& objs) { double gold = objs.Get<double>(1); }
//   Send::UnregisterMsg(SendType::GoldChange, this, &TopPanelProxy::OnGoldChange);
//
// Payload values are laid out on the sender's stack; see MsgArgs for what each type reads as.
class Send : public BaseSend<SendType, Send> {
public:
    template <typename... A>
    static void SendMsg(SendType type, const A&... args);
    // Forwards a payload that is already built.
    static void SendMsg(SendType type, const MsgArgs& objs) { Instance().BaseSendMsg(type, objs); }

    static void RegisterMsg(SendType type, const BroadcastCallBack& callback) {
        Instance().BaseRegisterMsg(type, callback);
    }
    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M>
    static void RegisterMsg(SendType type, T* target, M method) {
        RegisterMsg(type, BroadcastCallBack(target, method));
    }
    // A free callable, equal to any other callable with the same owner key.
    static void RegisterMsg(SendType type, const void* owner, BroadcastCallBack::Function function) {
        RegisterMsg(type, BroadcastCallBack(owner, std::move(function)));
    }

    static void UnregisterMsg(SendType type, const BroadcastCallBack& callback) {
        Instance().BaseUnregisterMsg(type, callback);
    }
    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M>
    static void UnregisterMsg(SendType type, T* target, M method) {
        UnregisterMsg(type, BroadcastCallBack(target, method));
    }
    // Removes the free callable registered under `owner`.
    static void UnregisterMsg(SendType type, const void* owner) {
        UnregisterMsg(type, BroadcastCallBack(owner, nullptr));
    }

private:
    friend class Singleton<Send>;
    Send() = default;
};

template <typename... A>
void Send::SendMsg(SendType type, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        Instance().BaseSendMsg(type, MsgArgs(type, {}));
    } else {
        const MsgValue values[] = {MsgValue::From(args)...};
        Instance().BaseSendMsg(type, MsgArgs(type, values));
    }
}
