#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/core/BroadcastCallBack.h"
#include "frame/core/EnumNames.h"
#include "frame/core/MsgArgs.h"
#include "frame/core/Singleton.h"
#include "platform/core/Log.h"

// A publish/subscribe bus keyed by the enumeration T. A post calls every handler of its id,
// synchronously and in registration order, over a snapshot of the list taken when the post
// starts: handlers added or removed during the post change only later posts. Posts nest; a
// nested post is delivered completely before the outer one continues. An exception from a
// handler leaves the post at the sender and skips the remaining handlers.
//
// A handler removed during a post may still be called by that post, so a target must outlive
// the current post (destroy scene objects at the end of the frame, not inside a handler).
//
// Snapshots reuse one buffer per nesting depth, so posts allocate nothing once warm.
template <NamedEnum T, typename K>
class BaseSend : public Singleton<K> {
public:
    void BaseRegisterMsg(T type, const BroadcastCallBack& callback);
    void BaseUnregisterMsg(T type, const BroadcastCallBack& callback);
    void BaseSendMsg(T type, const MsgArgs& objs);

    // Whether the id ever had a handler; its list stays, possibly empty.
    bool HasList(T type) const { return Find(type) != nullptr; }
    std::size_t HandlerCount(T type) const;

protected:
    BaseSend() = default;

private:
    using List = std::vector<BroadcastCallBack>;
    // Ids index the table directly; they are small non-negative enumeration values.
    static constexpr std::size_t kMaxIds = 4096;
    struct Entry {
        bool created = false;
        List handlers;
    };

    struct DepthScope {
        BaseSend& bus;
        List& snapshot;
        ~DepthScope() {
            snapshot.clear();
            --bus.depth_;
        }
    };

    static std::size_t IndexOf(T type) {
        return static_cast<std::size_t>(static_cast<std::underlying_type_t<T>>(type));
    }
    const List* Find(T type) const;
    List& SnapshotOf(const List& list);

    std::vector<Entry> broadcastTable;
    std::deque<List> snapshots_;
    std::size_t depth_ = 0;
};

template <NamedEnum T, typename K>
void BaseSend<T, K>::BaseRegisterMsg(T type, const BroadcastCallBack& callback) {
    if (!callback.Valid()) {
        engine::Log::Error("error Send RegisterMsg " + EnumKey(type) + ": null handler");
        return;
    }
    std::size_t index = IndexOf(type);
    if (index >= kMaxIds) {
        engine::Log::Error("error Send RegisterMsg " + EnumKey(type) + ": id out of range");
        return;
    }
    if (index >= broadcastTable.size()) broadcastTable.resize(index + 1);
    broadcastTable[index].created = true;
    List& list = broadcastTable[index].handlers;
    for (const auto& existing : list) {
        if (existing == callback) return;
    }
    list.push_back(callback);
}

template <NamedEnum T, typename K>
void BaseSend<T, K>::BaseUnregisterMsg(T type, const BroadcastCallBack& callback) {
    if (!Find(type)) return;
    List& list = broadcastTable[IndexOf(type)].handlers;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == callback) {
            list.erase(it);
            return;
        }
    }
}

template <NamedEnum T, typename K>
void BaseSend<T, K>::BaseSendMsg(T type, const MsgArgs& objs) {
    const List* list = Find(type);
    if (!list) return;
    DepthScope scope{*this, SnapshotOf(*list)};
    for (const auto& callback : scope.snapshot) callback(objs);
}

template <NamedEnum T, typename K>
typename BaseSend<T, K>::List& BaseSend<T, K>::SnapshotOf(const List& list) {
    if (depth_ == snapshots_.size()) snapshots_.emplace_back();
    List& snapshot = snapshots_[depth_++];
    snapshot.assign(list.begin(), list.end());
    return snapshot;
}

template <NamedEnum T, typename K>
std::size_t BaseSend<T, K>::HandlerCount(T type) const {
    const List* list = Find(type);
    return list ? list->size() : 0;
}

template <NamedEnum T, typename K>
const typename BaseSend<T, K>::List* BaseSend<T, K>::Find(T type) const {
    std::size_t index = IndexOf(type);
    if (index >= broadcastTable.size() || !broadcastTable[index].created) return nullptr;
    return &broadcastTable[index].handlers;
}
