#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/BroadcastCallBack.h"
#include "frame/EnumNames.h"
#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "platform/Log.h"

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
    bool HasList(T type) const { return broadcastTable.contains(type); }
    std::size_t HandlerCount(T type) const;

protected:
    BaseSend() = default;

private:
    using List = std::vector<BroadcastCallBack>;

    struct DepthScope {
        BaseSend& bus;
        List& snapshot;
        ~DepthScope() {
            snapshot.clear();
            --bus.depth_;
        }
    };

    List& SnapshotOf(const List& list);

    std::unordered_map<T, List> broadcastTable;
    std::deque<List> snapshots_;
    std::size_t depth_ = 0;
};

template <NamedEnum T, typename K>
void BaseSend<T, K>::BaseRegisterMsg(T type, const BroadcastCallBack& callback) {
    if (!callback.Valid()) {
        engine::Log::Error("error Send RegisterMsg " + EnumKey(type) + ": null handler");
        return;
    }
    List& list = broadcastTable[type];
    for (const auto& existing : list) {
        if (existing == callback) return;
    }
    list.push_back(callback);
}

template <NamedEnum T, typename K>
void BaseSend<T, K>::BaseUnregisterMsg(T type, const BroadcastCallBack& callback) {
    auto found = broadcastTable.find(type);
    if (found == broadcastTable.end()) return;
    List& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == callback) {
            list.erase(it);
            return;
        }
    }
}

template <NamedEnum T, typename K>
void BaseSend<T, K>::BaseSendMsg(T type, const MsgArgs& objs) {
    auto found = broadcastTable.find(type);
    if (found == broadcastTable.end()) return;
    DepthScope scope{*this, SnapshotOf(found->second)};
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
    auto found = broadcastTable.find(type);
    return found == broadcastTable.end() ? 0 : found->second.size();
}
