#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "frame/core/Send.h"

// The bus handlers one object holds, written once: each Add registers on the bus at once (in
// the bus's own order, with its snapshot and re-entrancy rules), and Clear, or the holder's
// destruction, unregisters every one. No mirror list of removals to forget.
//
//   subscriptions_.Add(SendType::GoldChange, this, &TopPanelProxy::OnGoldChange);  // InitMsg
//   subscriptions_.Clear();                                                        // ClearMsg
class BusSubscriptions {
public:
    BusSubscriptions() = default;
    // A copy (a cloned component, say) holds none: it subscribes for itself.
    BusSubscriptions(const BusSubscriptions&) {}
    BusSubscriptions& operator=(const BusSubscriptions&) { return *this; }
    ~BusSubscriptions() { Clear(); }

    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M>
    void Add(SendType type, T* target, M method) { Add(type, BroadcastCallBack(target, method)); }
    void Add(SendType type, const void* owner, BroadcastCallBack::Function function) {
        Add(type, BroadcastCallBack(owner, std::move(function)));
    }
    void Add(SendType type, const BroadcastCallBack& callback);

    // Unregisters every handler added, newest first.
    void Clear();
    bool Empty() const { return held_.empty(); }

private:
    std::vector<std::pair<SendType, BroadcastCallBack>> held_;
};
